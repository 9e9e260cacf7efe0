#pragma once

#include "platform/scene/Component.h"

class Animator;
namespace NuGameplay {
class Pattern;
}

/// Doors that open and shut from the start of the race, until foam jams them where they are.
class RoutineDoors : public Component {
public:
    static constexpr const char* ANIM_ARMED = "Armed";
    static constexpr const char* ANIM_JAMMED = "Jammed";

    static void Describe(Fields<RoutineDoors>& fields);

    /// Bound to the foam trigger's relay.
    void OnDoorTriggerHit(Collider& collider);

private:
    void OnCreate() override;
    void OnCountdownFinished();
    void SetArmed(bool armed);

    Handle<NuGameplay::Pattern> m_routinePattern;
    Handle<Collider> m_foamTrigger;
    /// Shows the two states; optional.
    Handle<Animator> m_animator;
};
