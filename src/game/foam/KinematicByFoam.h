#pragma once

#include "game/foam/IFoamTriggerInterface.h"
#include "platform/scene/Component.h"

class RigidBody;

/// A loose prop that foam freezes where it is.
class KinematicByFoam : public Component, public IFoamTriggerInterface {
public:
    static void Describe(Fields<KinematicByFoam>& fields);

    bool IsFrozen() const { return m_isFrozen; }
    /// Puts the body back where it started, loose.
    void Reset();
    /// Always false, so that its trigger freezes it again after each reset.
    bool TriggerHit() override;

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<RigidBody> m_bodyToFreeze;
    bool m_resetOnDeath = false;
    /// The name of the layer that this object is on while frozen.
    std::string m_layerMaskOnFrozen = "Ground";
    /// Shown while frozen; optional.
    Handle<SceneObject> m_frozenLook;
    Vector3 m_initialPosition;
    Quaternion m_initialRotation;
    int m_initialLayer = 0;
    bool m_isFrozen = false;
};
