/*
 * Models the logging settings as a list of switches, each tying a system's number to a flag. A
 * default-built list takes its systems from `SharedSystems::Names`, and `Debugger::Init` reads the
 * list through its const accessor.
 */
#pragma once

#include "core/debug/SharedSystems.h"

#include <string>
#include <vector>

template <class T>
class Fields;

namespace NuCore::Debugging {

/// Whether one system logs.
class DebuggerSetting {
public:
    static void Describe(Fields<DebuggerSetting>& fields);

    DebuggerSetting() = default;
    DebuggerSetting(SharedSystems::Systems system, bool isEnabled) : m_debugSystem(system), m_isEnabled(isEnabled) {}

    SharedSystems::Systems DebugSystem() const { return m_debugSystem; }
    // `at` throws `std::out_of_range` for a number without a name, such as 37. The returned
    // reference stays valid, since it points into a static map that never changes.
    const std::string& SystemName() const { return SharedSystems::Names().at(m_debugSystem); }
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    DebuggerSetting Clone() const { return *this; }

private:
    SharedSystems::Systems m_debugSystem = SharedSystems::SERVER;
    bool m_isEnabled = false;
};

/// The asset that lists which systems log.
class DebuggerSettingsScriptable {
public:
    static constexpr bool DEFAULT_SETTINGS = false;

    static void Describe(Fields<DebuggerSettingsScriptable>& fields);

    /// Every system, switched off, sorted by name.
    DebuggerSettingsScriptable();
    // Takes the list as it comes: it is not sorted, completed or cleared of duplicates.
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
        : m_debuggerSettings(std::move(settings)) {}

    const std::vector<DebuggerSetting>& DebuggerSettings() const { return m_debuggerSettings; }
    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
};

} // namespace NuCore::Debugging
