/*
 * Builds the default list of logging switches from `SharedSystems::Names`, and pairs the private
 * fields of a switch and of the list with their names.
 */
#include "core/debug/DebuggerSettingsScriptable.h"

#include "platform/content/Fields.h"

#include <algorithm>

namespace NuCore::Debugging {

void DebuggerSetting::Describe(Fields<DebuggerSetting>& fields) {
    fields.Add("debugSystem", &DebuggerSetting::m_debugSystem).Add("isEnabled", &DebuggerSetting::m_isEnabled);
}

void DebuggerSettingsScriptable::Describe(Fields<DebuggerSettingsScriptable>& fields) {
    fields.Add("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    // The names include MAX_SYSTEMS, so that value gets a switch as well.
    for (const auto& [system, name] : SharedSystems::Names())
        m_debuggerSettings.emplace_back(system, DEFAULT_SETTINGS);
    // The map yields the systems by number, SERVER first; after the sort ADS leads.
    std::sort(m_debuggerSettings.begin(), m_debuggerSettings.end(),
              [](const DebuggerSetting& a, const DebuggerSetting& b) { return a.SystemName() < b.SystemName(); });
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    for (DebuggerSetting& setting : m_debuggerSettings)
        setting.SetEnabled(value);
}

} // namespace NuCore::Debugging
