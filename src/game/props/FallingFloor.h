#pragma once

#include "game/foam/IFoamTriggerInterface.h"
#include "platform/scene/Component.h"

class RigidBody;

/// A plank that drops away as a runner comes, unless foam has secured it. The player's death puts it back, loose.
class FallingFloor : public Component, public IFoamTriggerInterface {
public:
    static void Describe(Fields<FallingFloor>& fields);

    void Reset();
    /// Bound to the fall trigger's relay. Only a runner drops the plank.
    void OnPlayerHitFallTrigger(Collider& collider);
    /// Always false, so that its trigger can secure it again after each reset.
    bool TriggerHit() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRacerDied(bool isPlayer);
    void SetCanFall(bool canFall);

    Handle<RigidBody> m_fallingPlank;
    Handle<Collider> m_fallTrigger;
    /// The range of the impulse about x that tips the plank.
    float m_minTorque = -45;
    float m_maxTorque = 0;
    /// Shown while the plank is secured; optional.
    Handle<SceneObject> m_securedLook;

    bool m_canFall = true;
    Vector3 m_initialPosition;
    Quaternion m_initialRotation;
};
