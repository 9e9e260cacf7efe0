/*
 * Counts the wrapped file operations while armed, and makes the ones aimed at fail, write nothing
 * or end the process. The wrappers ask IsHit, directly or through FailsNow, and share one
 * countdown, which Arm sets and Disarm reads back. Renames also go to the watcher, armed or not.
 */
#include "endurance/FileFaults.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {

std::atomic<bool> s_isArmed = false;
FileFaults::Kind s_kind;
std::atomic<int> s_operationsLeft = 0;
std::function<void(const std::filesystem::path&, bool)> s_watcher = [](const std::filesystem::path&, bool) {};

/// Counts an operation; true when the fault is aimed at it.
bool IsHit() {
    // The count falls only while armed, and goes on below zero. With nth at 3 the calls leave 2, 1
    // and 0, so the third is hit; the fourth leaves -1, which is a hit for every kind but ONCE.
    if (!s_isArmed || --s_operationsLeft > 0)
        return false;
    if (s_kind == FileFaults::Kind::DEATH)
        raise(SIGKILL);
    return s_kind != FileFaults::Kind::ONCE || s_operationsLeft == 0;
}

bool FailsNow() {
    // IsHit comes first, so that the operation is counted even when this kind lets it through.
    if (!IsHit() || s_kind == FileFaults::Kind::WRITES_NOTHING)
        return false;
    errno = EIO;
    return true;
}

} // namespace

void FileFaults::Arm(Kind kind, int nth) {
    s_kind = kind;
    s_operationsLeft = nth;
    s_isArmed = true;
}

bool FileFaults::Disarm() {
    s_isArmed = false;
    return s_operationsLeft <= 0;
}

void FileFaults::WatchRenames(std::function<void(const std::filesystem::path&, bool)> watcher) {
    s_watcher = std::move(watcher);
}

// NOLINTBEGIN(bugprone-reserved-identifier): the names that the linker's --wrap gives
extern "C" {

int __real_open(const char* file, int flags, mode_t mode);
int __real_mkostemp(char* pattern, int flags);
ssize_t __real_write(int descriptor, const void* bytes, size_t size);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* file);

int __wrap_open(const char* file, int flags, mode_t mode) {
    return FailsNow() ? -1 : __real_open(file, flags, mode);
}

int __wrap_mkostemp(char* pattern, int flags) {
    return FailsNow() ? -1 : __real_mkostemp(pattern, flags);
}

ssize_t __wrap_write(int descriptor, const void* bytes, size_t size) {
    if (IsHit()) {
        errno = s_kind == FileFaults::Kind::WRITES_NOTHING ? 0 : EIO;
        return s_kind == FileFaults::Kind::WRITES_NOTHING ? 0 : -1;
    }
    // While armed, a write of 20 bytes takes 12, and the next one takes the remaining 8 whole, so
    // a caller that loops comes to an end.
    return __real_write(descriptor, bytes, s_isArmed && size > 8 ? size - 8 : size);
}

int __wrap_fsync(int descriptor) {
    return FailsNow() ? -1 : __real_fsync(descriptor);
}

// Even a close that fails lets go of the descriptor.
int __wrap_close(int descriptor) {
    const int result = __real_close(descriptor);
    return FailsNow() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    // Told before the fault is counted, so that a death at this very rename still leaves a note of
    // the attempt.
    s_watcher(to, false);
    if (FailsNow() || __real_rename(from, to) != 0)
        return -1;
    s_watcher(to, true);
    return 0;
}

int __wrap_unlink(const char* file) {
    return FailsNow() ? -1 : __real_unlink(file);
}
}
// NOLINTEND(bugprone-reserved-identifier)
