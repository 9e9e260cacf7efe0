#pragma once

#include "platform/storage/WriteAll.h"

#include <cerrno>
#include <cstddef>
#include <sys/socket.h>

/// What the game and its video program say over the socket that is the program's standard input and output. The
/// program starts with `YES` and the file's `VideoDecoder::Facts`, or with `NO` when it is no video, and then answers
/// each request in turn. Both ends are built together, so values go as they lie in memory. Counts go before what they
/// count, so that the game can tell an answer that breaks the protocol before it reads a byte of it.
namespace DecoderProtocol {

/// Answered by the count of samples, as a `std::uint64_t`, and the samples. There are at most
/// `VideoDecoder::MAX_SAMPLES`.
constexpr char SOUND = 's';
/// Answered by `YES`, the count of the frame's bytes, as a `std::uint64_t`, and its pixels, as many as the facts say;
/// or by `NO` after the last frame.
constexpr char FRAME = 'f';
constexpr char YES = 1;
constexpr char NO = 0;

/// Reads all of `size` bytes; false once the other end is gone.
inline bool Read(int socket, void* bytes, std::size_t size) {
    for (auto* at = static_cast<char*>(bytes); size > 0;) {
        const ssize_t read = recv(socket, at, size, 0);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        at += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

/// Writes all of `size` bytes; false once the other end is gone, which raises no signal.
inline bool Write(int socket, const void* bytes, std::size_t size) {
    return Files::WriteAll(socket, {static_cast<const char*>(bytes), size});
}

} // namespace DecoderProtocol
