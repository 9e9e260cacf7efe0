#pragma once

#include "platform/scene/Component.h"

/// A trigger that remembers having had something inside it.
class ClimbTrigger : public Component {
public:
    bool IsTriggered() const { return m_triggered; }
    void ClearTrigger() { m_triggered = false; }

    void OnTriggerStay(Collider&) override { m_triggered = true; }

private:
    bool m_triggered = false;
};

/// Marks a level object as one that is not for climbing. Its layer is what decides.
class NoClimbTrigger : public Component {};
