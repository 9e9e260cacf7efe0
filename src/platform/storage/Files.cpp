/*
 * Reads whole files and replaces them through drafts, on top of POSIX calls. `Write` is a `Draft`
 * used in one go: the constructor makes a uniquely named file beside the target, `Append` fills
 * it, and `Commit` closes it and renames it over the target. The first error stays in `m_error`
 * and stops the later steps, until `TryCommit` cleans up and returns it.
 */
#include "platform/storage/Files.h"

#include "platform/device/Log.h"
#include "platform/storage/WriteAll.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Starts the extension by which `RemoveDrafts` knows a draft: `save.json` is written as
// `save.json.draft-` and six characters chosen by `mkostemp`.
const std::string DRAFT_MARK = ".draft-";

bool WriteSyncAndClose(int descriptor, std::string_view bytes) {
    const bool synced = Files::WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // Closes even after a failed write or sync, so the descriptor does not leak; a failing close
    // counts as a failure too.
    return close(descriptor) == 0 && synced;
}

/// A rename survives a power cut only once its directory has been synced.
bool SyncDirectoryOf(const fs::path& file) {
    // A bare file name has no parent path; its directory is the working one.
    const fs::path directory = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor >= 0 && WriteSyncAndClose(descriptor, {});
}

} // namespace

bool Files::Exists(const fs::path& file) {
    // With an error code the check does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::string> Files::Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;

    std::string bytes;
    char block[16384];
    ssize_t count = 0;
    // A read interrupted by a signal is tried again. The loop ends with 0 at the end of the file
    // or a negative count on an error, which is told apart after the close.
    while ((count = read(descriptor, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0)
            bytes.append(block, static_cast<size_t>(count));
    }
    close(descriptor);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

// `m_draft` is built from `m_file`, so `m_file` must stay declared before it. The draft shares the
// target's directory, which keeps the rename within one file system.
Files::Draft::Draft(fs::path file, Durability durability)
    : m_file(std::move(file)), m_durability(durability), m_draft(m_file.string() + DRAFT_MARK + "XXXXXX") {
    // Replaces the six X's in `m_draft` itself, so the string then holds the real name.
    m_descriptor = mkostemp(m_draft.data(), O_CLOEXEC);
    m_isMade = m_descriptor >= 0;
    if (!m_isMade)
        m_error = errno != 0 ? errno : EIO;
}

Files::Draft::~Draft() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
        Remove(m_draft);
    }
}

bool Files::Draft::Append(std::string_view bytes) {
    if (m_error == 0 && !WriteAll(m_descriptor, bytes))
        m_error = errno != 0 ? errno : EIO;
    return m_error == 0;
}

bool Files::Draft::Commit() {
    const std::error_code error = TryCommit();
    if (error)
        Log::Error("Cannot write {}: {}", m_file.string(), error.message());
    return !error;
}

std::error_code Files::Draft::TryCommit() {
    const bool sync = m_durability == Durability::POWER_CUT;
    // Gives up the descriptor first, so that the destructor neither closes it again nor removes a
    // file after a commit.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (m_error != 0 && descriptor >= 0)
        close(descriptor);
    else if (m_error == 0 && !(sync ? WriteSyncAndClose(descriptor, {}) : close(descriptor) == 0))
        m_error = errno != 0 ? errno : EIO;
    // The rename comes after the bytes are synced; the other way round, a power cut could leave
    // the target's name on incomplete bytes.
    if (m_error == 0 && !(sync ? Rename(m_draft, m_file) : rename(m_draft.c_str(), m_file.c_str()) == 0))
        m_error = errno != 0 ? errno : EIO;
    if (m_error == 0)
        return {};
    // A draft that was never made has no name of its own: the one in the pattern may be another's.
    if (m_isMade)
        Remove(m_draft);
    return {m_error, std::generic_category()};
}

bool Files::Write(const fs::path& file, std::string_view bytes, Durability durability) {
    Draft draft(file, durability);
    // The result needs no check: the draft remembers a failure, and `Commit` then returns false.
    draft.Append(bytes);
    return draft.Commit();
}

void Files::RemoveDrafts(const fs::path& directory) {
    std::error_code error;
    // A directory that cannot be read gives the end iterator, so the loop stops without throwing.
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension().string().starts_with(DRAFT_MARK))
            Remove(entry->path());
    }
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    return rename(from.c_str(), to.c_str()) == 0 && SyncDirectoryOf(to);
}

bool Files::Remove(const fs::path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool Files::MakeDirectory(const fs::path& directory) {
    fs::path reached;
    for (const fs::path& part : directory) {
        reached /= part;
        // The result is ignored because a parent often exists already: `a/b` tries `a`, then
        // `a/b`, and the check at the end decides.
        mkdir(reached.c_str(), S_IRWXU);
    }
    std::error_code error;
    return fs::is_directory(directory, error);
}

std::optional<int64_t> Files::LastWriteTime(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    // Whole milliseconds, the rest cut off: 3 seconds and 250,900,000 nanoseconds give 3250.
    return int64_t{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000;
}
