#pragma once

#include <optional>
#include <string>

/// The game-analytics service. Stand-in service "Progression".
namespace ProgressionSdk {

enum class Status { START, COMPLETE, FAIL };

void Initialise();

/// Reports an attempt at the place that three ids name, from the outermost to the innermost.
void SendProgressionEvent(Status status, const std::string& outerId, const std::string& middleId,
                          const std::string& innerId, std::optional<int> score);

/// Counts one occurrence of a freely named event.
void SendDesignEvent(const std::string& eventId);

} // namespace ProgressionSdk
