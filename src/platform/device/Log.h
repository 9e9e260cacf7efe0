#pragma once

#include <fmt/format.h>
#include <string_view>

/// The engine's log: one line a message on standard error, from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... values) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(values)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... values) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(values)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... values) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(values)...));
}

/// Logs the exception being handled and counts it. Call it from a catch block.
void Exception(std::string_view where);

/// How many exceptions were logged so far. Tests and autoplay fail on any.
int ExceptionCount();

/// Runs game code at the engine's edge: an exception is logged and counted, and the game goes on.
template <class Call>
void Catch(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        Exception(where);
    }
}

} // namespace Log
