/*
 * Writes log lines to standard error and counts the exceptions logged.
 */
#include "platform/device/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> s_exceptionCount = 0;

} // namespace

namespace Log {

void Write(Level level, std::string_view message) {
    constexpr std::array NAMES{"info", "warning", "error"};
    const std::string line = fmt::format("{}: {}\n", NAMES[static_cast<std::size_t>(level)], message);
    // The line goes out in a single call, so that messages from different threads do not mix
    // within a line.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Exception(std::string_view where) {
    ++s_exceptionCount;
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end the process.
        throw;
    } catch (const std::exception& error) {
        Error("exception in {}: {}", where, error.what());
    } catch (...) {
        Error("exception in {}", where);
    }
}

int ExceptionCount() {
    return s_exceptionCount;
}

} // namespace Log
