/*
 * Chooses, prepares and locks the directory for the player's data, and hands out the paths in it.
 * `Open` creates and checks the directory and takes the lock before it stores the path, clears
 * leftover drafts and loads the preferences. The stored path doubles as the sign of being open:
 * while it is empty, `Persistent` and `Temporary` throw.
 */
#include "platform/storage/DataDirectory.h"

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* CACHE_NAME = "cache";

fs::path s_directory;

/// The descriptor is never closed: the lock goes with the process, however that ends.
void Lock(const fs::path& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // With `LOCK_NB` a lock held elsewhere fails at once with this code instead of waiting. Other
    // failures, those of `open` included, get the general message.
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another game is already running on {}", directory.string()));
    throw std::runtime_error(fmt::format("cannot lock the data directory {}", directory.string()));
}

} // namespace

fs::path DataDirectory::Default() {
    // A relative or empty value is passed over and `HOME` tried next, so that the result does not
    // hang on the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return fs::path(dataHome) / "crestrider";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fs::path(home) / ".local/share/crestrider";
    throw std::runtime_error("no home directory is set: name a data directory with --data-dir");
}

void DataDirectory::Open(const fs::path& directory) {
    // Creating the cache creates the data directory on the way, as its parent.
    if (!Files::MakeDirectory(directory / CACHE_NAME) || access(directory.c_str(), R_OK | W_OK | X_OK) != 0)
        throw std::runtime_error(fmt::format("cannot write to the data directory {}", directory.string()));
    // One made by an earlier version, or by hand, may be open to others; what it holds is the player's alone.
    if (chmod(directory.c_str(), S_IRWXU) != 0 || chmod((directory / CACHE_NAME).c_str(), S_IRWXU) != 0)
        throw std::runtime_error(fmt::format("cannot make the data directory {} private", directory.string()));
    Lock(directory);
    // Stored as an absolute path, so a later change of the working directory does not move the
    // data.
    s_directory = fs::absolute(directory);
    // Drafts are cleared only under the lock; without it, one might belong to another game that is
    // still writing. The path must be set by now, or `Persistent` would throw.
    Files::RemoveDrafts(Persistent());
    Files::RemoveDrafts(Temporary());
    Preferences::Load(s_directory / "preferences.json");
}

const fs::path& DataDirectory::Persistent() {
    if (!IsOpen())
        throw std::logic_error("The data directory is not open");
    return s_directory;
}

fs::path DataDirectory::Temporary() {
    return Persistent() / CACHE_NAME;
}

bool DataDirectory::IsOpen() {
    return !s_directory.empty();
}
