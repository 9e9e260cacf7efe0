/*
 * Counts down in game time and, each time the timer runs out, closes the pop-up unless airplane
 * mode is on.
 */
#include "core/ui/popups/PopUpForceConnection.h"

#include "core/facade/CoreAccess.h"
#include "platform/content/Fields.h"
#include "platform/scene/Time.h"

namespace NuCore::UI {

void PopUpForceConnection::Describe(Fields<PopUpForceConnection>& fields) {
    fields.Base<PopUpBase>().Add("autoCloseWhenConnection", &PopUpForceConnection::m_autoCloseWhenConnection);
}

void PopUpForceConnection::OnFrame() {
    m_timer -= Time::Delta();
    if (m_timer > 0)
        return;
    m_timer = CHECK_TIME;
    // Later checks may call Close again while the outro plays; it ignores them.
    if (!Darivezu::Core()->IsAirplaneMode())
        Close();
}

} // namespace NuCore::UI
