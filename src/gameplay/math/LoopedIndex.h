#pragma once

namespace NuGameplay {

/// The entry of a list of `count` that stands for `index` when the last `tailLength` entries repeat for ever.
/// A tail shorter than 1 counts as 1, and the result is always inside the list. Throws for an empty list.
int LoopedIndex(int index, size_t count, int tailLength);

} // namespace NuGameplay
