/*
 * Maps an index that runs past the end of a list back into its repeating tail.
 */
#include "gameplay/math/LoopedIndex.h"

#include <algorithm>
#include <stdexcept>

namespace NuGameplay {

int LoopedIndex(int index, size_t count, int tailLength) {
    if (count == 0)
        throw std::out_of_range("an empty list has no entry to loop over");
    const int size = static_cast<int>(count);
    const int tail = std::max(tailLength, 1);
    // With 5 entries and a tail of 2, indices 5, 6 and 7 give 3, 4 and 3. The floor of 0 catches
    // negative indices and tails longer than the list.
    return std::max(index < size ? index : size - tail + (index - size) % tail, 0);
}

} // namespace NuGameplay
