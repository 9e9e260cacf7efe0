#include "endurance/FileFaults.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/types.h>

namespace {

std::optional<FileFaults::Kind> s_kind;
int s_operationsLeft = 0;

bool FailsNow() {
    if (!s_kind || --s_operationsLeft > 0)
        return false;
    if (s_kind == FileFaults::Kind::DEATH)
        raise(SIGKILL);
    if (s_kind == FileFaults::Kind::ONCE && s_operationsLeft < 0)
        return false;
    errno = EIO;
    return true;
}

} // namespace

void FileFaults::Arm(Kind kind, int nth) {
    s_kind = kind;
    s_operationsLeft = nth;
}

bool FileFaults::Disarm() {
    s_kind.reset();
    return s_operationsLeft <= 0;
}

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
    return FailsNow() ? -1 : __real_write(descriptor, bytes, s_kind && size > 8 ? size - 8 : size);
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
    return FailsNow() ? -1 : __real_rename(from, to);
}

int __wrap_unlink(const char* file) {
    return FailsNow() ? -1 : __real_unlink(file);
}
}
