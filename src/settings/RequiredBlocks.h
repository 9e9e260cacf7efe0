#pragma once

namespace NuGameSettings {

class GameSettings;

/// Gives `document` those blocks of `builtIn` that it lacks and that some reader cannot work without, so that readers
/// need not test for them. A block whose absence means "off" stays absent.
void BorrowRequiredBlocks(GameSettings& document, const GameSettings& builtIn);

} // namespace NuGameSettings
