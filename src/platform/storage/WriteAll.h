#pragma once

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

/// Writes all of `bytes` to an open file or socket, going on after a signal; false on an error, with `errno` telling
/// it. Writing to a socket whose other end has gone is such an error, and raises no SIGPIPE, and so is a write that
/// takes none of the bytes, as some drivers of a full device answer: `EIO`, since it sets no `errno` of its own.
/// Inline, so that the video program has it without the engine's library.
inline bool WriteAll(int descriptor, std::string_view bytes) {
    struct stat status {};
    const bool socket = fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode);
    while (!bytes.empty()) {
        const ssize_t written = socket ? send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                       : write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace Files
