#pragma once

#include "platform/scene/Component.h"

/// The end of one track. The first runner to reach it uses it up.
class FinishLine : public Component {
public:
    static void Describe(Fields<FinishLine>& fields);

    /// For the line's trigger relay. Celebrates, unless this is the player coming second.
    void OnLineCrossed(Collider& crossedCollider);

private:
    bool m_hasBeenCrossed = false;
    Handle<SceneObject> m_crossedParticleSystem;
};
