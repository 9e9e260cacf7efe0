#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What the desktop's stand-ins for outside services share: a journal of what they were told, and answers
/// that come on a later frame. The journal is also written to `stand-ins.log` in the temporary directory,
/// so never record a secret.
namespace StandIn {

/// Adds one finished line to a service's journal.
void RecordLine(std::string_view service, std::string line);

/// Notes a call as `operation(first, second)`.
template <typename... Args>
void Record(std::string_view service, std::string_view operation, const Args&... arguments) {
    const std::vector<std::string> texts = {fmt::format("{}", arguments)...};
    RecordLine(service, fmt::format("{}({})", operation, fmt::join(texts, ", ")));
}

/// A service's latest calls, up to a thousand, oldest first.
std::vector<std::string> Calls(std::string_view service);

/// Runs `answer` at the start of a later frame, once `realSeconds` have passed; those due together run in order.
void AnswerLater(std::function<void()> answer, float realSeconds = 0);

/// Runs the answers due. The frame calls it.
void Poll();

} // namespace StandIn
