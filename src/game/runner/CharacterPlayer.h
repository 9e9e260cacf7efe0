#pragma once

#include "gameplay/utilities/StateMachine.h"
#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Layers.h"

#include <array>
#include <deque>
#include <span>

class Character;
class ICheckpointController;
class UnitHUD;

/// The player's runner. It runs along +z by itself, climbs what its probes feel, dies in kill boxes and comes back
/// at its checkpoint. `CharacterPlayerMotion.cpp` has the moving states, `CharacterPlayerEndings.cpp` death and finish.
class CharacterPlayer : public Component {
public:
    enum class State { WAITING, RUNNING, CLIMBING, DEAD, FINISHED, STEP_UP, FALLING, HOP, SIZE };

    /// Seconds that a runner lies dead.
    static constexpr float DEATH_TIME = 2;

    static void Describe(Fields<CharacterPlayer>& fields);

    State GetPlayerState() const { return static_cast<State>(m_stateMachine.GetState()); }
    /// In any state but waiting, dead and finished.
    bool IsPlayerMoving() const;
    /// Stands on something.
    bool IsGrounded();

    /// Returns whether the player won. A winner runs on into the bonus stage, except in the tutorial.
    bool CrossedEndLine();
    /// Completes the race; only the first call counts.
    void RaceFinished();

    /// Slows the runner and its animation, from not at all at 0 to a standstill at 1.
    void UseSlowMotion(float ratio);
    void StopSlowMotion();
    /// Takes the top speed from the speed upgrade.
    void ConfigureMaxSpeed();
    /// Enters that state afresh, then replaces the runner's motion by a force along its own axes.
    /// A dead or finished runner ignores it.
    void PushInDirection(Vector3 force, ForceMode forceMode, State newState);

    void OnTriggerStay(Collider& other) override { OnContact(other); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnCountdownFinished();
    void OnTurboActivated();
    void OnUpgradeBought(const std::string& upgradeName);
    void OnContact(const Collider& other);
    void CreateGauge();
    void CheckStuck();

    void EnterDead();
    void EnterFinished();
    Routine DeathSequence();
    Routine LandOnLastPlatform();
    Routine PullInFocusPoint();
    void PlaceAt(Vector3 position);

    void RegisterStates();
    bool IsIn(State state) const { return m_stateMachine.IsState(state); }
    bool CameFrom(State state) const { return m_stateMachine.GetLastState() == static_cast<int>(state); }
    void EnterRunning();
    void UpdateRunning();
    void EnterClimbing();
    void UpdateClimbing();
    void EnterStepUp();
    void UpdateStepUp();
    void EnterFalling();
    void UpdateFalling();
    void ExitFalling();
    void EnterHop();
    void UpdateHop();
    void FaceForward();
    void Acceleration();
    void MoveFoward();
    bool CheckClimbSphere(Vector3 origin, float radius, std::span<Handle<Collider>> results) const;
    bool HasClearedTheTop() const;
    void ClimbCheck();
    Vector3 AverageNormOfSurroundingGeometry();
    bool CanBePushed() const;
    Routine PushAfterNewState(Vector3 force, ForceMode forceMode, State newState);

    float m_acceleration = 0;
    /// What the camera follows.
    Handle<SceneObject> m_focusPoint;
    Template m_unitHudModel;
    Curve m_focusPointPullInCurve;
    float m_focusPointPullInDuration = 0;
    Handle<RigidBody> m_rigidbody;
    LayerMask m_groundedLayermask;
    Handle<Collider> m_capsuleCollider;
    LayerMask m_climbLayerMask;
    /// The probes at foot, waist and head height.
    Handle<SceneObject> m_climbBottomRaycast;
    Handle<SceneObject> m_climbMiddleRaycast;
    Handle<SceneObject> m_climbHeadRaycast;
    float m_climbHopForce = 5;
    float m_stepUpForce = 0.05f;
    float m_hopForceForwards = 1;
    /// For a bought speed, foam and offline-earnings upgrade.
    std::vector<Handle<SceneObject>> m_upgradeParticles;

    int m_killBoxLayer = 0;
    bool m_didPlayerWin = false;
    bool m_hasFinished = false;
    std::deque<float> m_frameDistances;
    Vector3 m_previousPosition;
    NuGameplay::StateMachine m_stateMachine{State::SIZE};
    Handle<Character> m_character;
    Handle<UnitHUD> m_activeUnitHud;
    float m_currentSpeed = 0;
    float m_maxSpeed = 1;
    float m_originalMaxSpeed = 1;
    float m_climbSpeedMulti = 0;
    bool m_inMinigame = false;
    bool m_isLanding = false;
    Handle<ICheckpointController> m_checkpointController;
    std::array<Handle<Collider>, 3> m_bottomCollidersHit;
    std::array<Handle<Collider>, 3> m_middleCollidersHit;
    std::array<Handle<Collider>, 1> m_groundedCollidersHit;
    Vector3 m_climbingDirection;
};
