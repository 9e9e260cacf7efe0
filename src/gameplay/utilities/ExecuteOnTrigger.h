#pragma once

#include "platform/content/Binding.h"
#include "platform/scene/Component.h"

namespace NuGameplay {

/// Calls its authored actions with each collider that enters this object's trigger.
class ExecuteOnTrigger : public Component {
public:
    static void Describe(Fields<ExecuteOnTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    Binding m_events;
};

/// The same for a flat scene, whose colliders are ordinary ones lying in one plane.
class ExecuteOnTrigger2D : public ExecuteOnTrigger {};

} // namespace NuGameplay
