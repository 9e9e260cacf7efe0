#pragma once

namespace NuGameSettings {

class GameSettings;

/// Gives `document` those blocks of `builtIn` that it lacks and that some reader cannot work without, so that readers
/// need not test for them, and the texts of each upgrade. A block whose absence means "off" stays absent, also inside
/// a block that is borrowed for its other members: a document without gameplay settings gets the built-in loop and
/// cosmetic order, but neither the prize box nor the progress reward.
void BorrowRequiredBlocks(GameSettings& document, const GameSettings& builtIn);

} // namespace NuGameSettings
