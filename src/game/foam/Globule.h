#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <memory>

class MeshRenderer;
class RigidBody;
class SphereCollider;
struct Material;

/// One blob of foam. It swells from nothing, sags a little, and stays as something to run on and climb, until the
/// camera has left it behind.
class Globule : public Component {
public:
    enum class State { Flying, Swelling, Shrink, Stopped };

    /// A blob has begun to swell.
    static inline Event<const Globule&> Placed;

    static void Describe(Fields<Globule>& fields);

    /// Says whose it is (a `Level` runner index) and how it looks; no material keeps the template's.
    void Config(int playerIndex, std::shared_ptr<Material> material);
    void StartSwelling();
    /// Makes a blob of the player's shrink away.
    void ShrinkFoam();
    /// In the tutorial a blob dissolves at once, unless this is called.
    void DontDissolve() { m_ftueDissolved = true; }
    void SetVelocity(Vector3 velocity);
    /// Removes the blob.
    void ResetLevel() { Object().Destroy(); }

    bool IsPlayers() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Swell();
    void Shrink();
    void SetSize(float shareOfSwell);
    Routine Dissolve();

    Handle<RigidBody> m_rigidBody;
    Handle<SphereCollider> m_sphereCollider;
    float m_swellDurationMin = 1;
    float m_swellDurationMax = 1;
    float m_swellMaxSizeMin = 1;
    float m_swellMaxSizeMax = 1;
    /// Size over the swell's time, 0..1; run backwards to shrink.
    Curve m_swellCurve;
    Curve m_sagCurve;
    /// The collider's share of its full radius, over the sag's time in percent.
    Curve m_colliderCurve;
    float m_sagAmount = 0;
    float m_sagDuration = 1;
    float m_shrinkDuration = 0.5f;
    Handle<MeshRenderer> m_meshRenderer;

    float m_swellDuration = 1;
    float m_swellScale = 1;
    /// Seconds into swelling, or left of shrinking.
    float m_swellTimer = 0;
    Vector3 m_startSwellPosition;
    bool m_levelFinished = false;
    bool m_ftueDissolved = false;
    int m_playeIndex = 0;
    State m_state = State::Flying;
};
