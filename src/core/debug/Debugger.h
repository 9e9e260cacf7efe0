#pragma once

#include "core/debug/SharedSystems.h"
#include "platform/storage/Json.h"

#include <string>
#include <string_view>

namespace NuCore::Debugging {

/// The one interface through which the framework's modules log. It is silent on purpose: a shipped game must leave no
/// trace of players' data in a device's log. `system` is a value of `SharedSystems::Systems`.
class Debugger {
public:
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    static constexpr const char* DEBUGGER_SETTINGS_RESOURCES_PATH = "DebuggerSettings/DebuggerSettings";
    static constexpr const char* PREFS_IM_GUI_ON = "IM_GUI_ON";

    /// Applies the settings asset, when there is one.
    static void Init();

    static void Log(std::string_view /*log*/, Severity, int /*system*/, Colour = Colour::WHITE) {}
    static void Log(std::string_view /*log*/, int /*system*/, Colour = Colour::WHITE) {}
    static void Warning(std::string_view /*log*/, int /*system*/) {}
    static void Error(std::string_view /*log*/) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
    static void LogHashtableAsJson(std::string_view /*message*/, const JsonTable&, int /*system*/) {}
    static void PrintHashTableAsServerObject(const JsonTable&, std::string_view /*name*/, int /*system*/) {}
    static void PrintDictionaryAsServerObject(const JsonTable&, std::string_view /*name*/, int /*system*/) {}
    static void PrintHashTableKeys(const JsonTable&, std::string_view /*name*/, int /*system*/) {}

    static void SetLoggingEnabled(bool /*enabled*/, int /*system*/) {}
    static void EnableAllSystems(bool /*enable*/) {}
    static void SetLoggingLevel(int /*level*/) {}
    static void EnableDebugPopups(bool /*enabled*/) {}
    static void CloseFileStream() {}

    /// Adds a stack trace to those that are never worth reporting.
    static void IgnoreStackTrace(const std::string& stackTrace);

    /// The colour as RGBA hexadecimal digits, for rich text.
    static std::string GetColour(Colour colour);

    /// The table as text for a person to read, indented by `level` tabs.
    static std::string ServerObjectAsString(const JsonTable& table, int level = 0);
    static std::string GetTabs(int level);
};

} // namespace NuCore::Debugging
