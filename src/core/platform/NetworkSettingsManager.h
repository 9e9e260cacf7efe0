#pragma once

#include "core/platform/NetworkSettings.h"
#include "core/ui/CoreUI.h"

#include <functional>

namespace NuCore::Network {

/// Knows whether the device is offline, and stops play for it when the remote settings say so.
class NetworkSettingsManager {
public:
    /// The delegate supplies the pop-up; without one, play is never stopped.
    void Initialise(Handle<UI::CoreUI::IDelegate> del) { m_delegate = del; }

    const NetworkSettings& Settings() const { return m_settings; }
    bool IsInAirplaneMode() const { return m_settings.IsAirplaneMode(); }

    /// Whether play may start. If not, a pop-up asks for a connection, and the callback runs when it closes.
    bool CheckCanPlay(std::function<void()> closeCallback);

private:
    NetworkSettings m_settings;
    Handle<UI::CoreUI::IDelegate> m_delegate;
};

} // namespace NuCore::Network
