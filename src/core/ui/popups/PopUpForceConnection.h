#pragma once

#include "core/ui/PopUpBase.h"

namespace NuCore::UI {

/// Asks for a network, and closes itself within a second of there being one.
class PopUpForceConnection : public PopUpBase {
public:
    /// Game seconds between checks.
    static constexpr float CHECK_TIME = 1.0f;

    static void Describe(Fields<PopUpForceConnection>& fields);

    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnFrame() override;

    /// Not consulted: the pop-up always closes on reconnection.
    bool m_autoCloseWhenConnection = true;
    float m_timer = CHECK_TIME;
};

} // namespace NuCore::UI
