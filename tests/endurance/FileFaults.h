#pragma once

#include <filesystem>
#include <functional>

/// Makes the file operations of this test program go wrong. The linker sends the game's calls of `open`, `mkostemp`,
/// `write`, `fsync`, `close`, `rename` and `unlink` through here.
namespace FileFaults {

enum class Kind {
    /// That operation fails, and the later ones work.
    ONCE,
    /// That operation and all later ones fail, as on a disk that has gone.
    FOR_GOOD,
    /// The process ends instead of doing it.
    DEATH,
    /// From that operation on, each write takes none of its bytes and returns 0, leaving `errno` at 0, as some
    /// drivers of a full device do; the other operations work.
    WRITES_NOTHING,
};

/// Aims at the nth operation from now, counting from 1. Writes are cut short meanwhile, so that a file takes several.
void Arm(Kind kind, int nth);

/// Lets every operation through again, and says whether the nth was reached.
bool Disarm();

/// Has the watcher told of each file that is put in place by a rename, just before and just after.
void WatchRenames(std::function<void(const std::filesystem::path& file, bool isDone)> watcher);

} // namespace FileFaults
