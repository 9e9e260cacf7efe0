#pragma once

#include "platform/content/Template.h"

#include <optional>

class Character;
class FoamStream;
class ParticleEmitter;
class RigidBody;
class Trajectory;

/// A runner's foam gun. While it fires it drives the jet and the aim line, and drops blobs at the reticule.
class Weapon : public Component {
public:
    static void Describe(Fields<Weapon>& fields);

    /// Readies the gun for a race; it cannot fire before.
    void Init(Character& controllerParent);
    /// Degrees below level; a negative angle aims up.
    void SetAimTrajectory(float angle);
    float GetCurrentTrajectoryValue() const { return m_trajectoryValue; }
    bool IsShooting() const { return m_isShooting; }
    Vector3 GetReticulePos() const;

    /// Sprays for one frame, placing `fireRate` blobs a second if asked to. Returns whether it placed one.
    bool TryFireSequence(bool spawnGlobules, float fireRate);
    void StopFiring();
    /// Shows a fresh jet and places nothing.
    void CelebrateShooting() { Fire(true); }
    /// Places one blob of this runner's foam, wherever that is.
    void InstantiateGlobule(Vector3 position);

    /// Puts the gun in the hand, to go wherever that goes.
    void PositionGunForCelebration(Handle<SceneObject> joint);
    /// Tosses a loose copy of the gun in place of the held one, or takes the gun back.
    void FakePistol(bool on);

private:
    void InitialFire();
    void Fire(bool resetFoamStream);
    bool TryPlaceGlobules(float fireRate);
    bool SpawnGlobule();
    float VisibilityLimit(Vector3 point) const;

    Handle<SceneObject> m_pivotNode;
    Handle<ParticleEmitter> m_fireParticle;
    /// Its object is the muzzle.
    Handle<Trajectory> m_trajectory;
    float m_trajectorySpeed = 10;
    Handle<FoamStream> m_foamStream;
    Template m_globulePrefab;
    /// The spacing of the blobs that fill the gap when the reticule sweeps.
    float m_globulePitch = 0.5f;
    Handle<RigidBody> m_fake;
    Handle<SceneObject> m_real;
    Vector3 m_celebrationWeaponLocalPos;
    Vector3 m_celebrationWeaponLocalRot;

    /// Nothing until this spray has had a target.
    std::optional<Vector3> m_lastGlobulePos;
    bool m_isShooting = false;
    bool m_canFire = false;
    double m_lastGlobulePlacedTime = 0;
    float m_trajectoryValue = 0;
    Handle<Character> m_controllerParent;
    bool m_player = false;
};
