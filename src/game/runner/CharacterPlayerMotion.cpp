/*
 * Drives the runner through its moving states: it runs at a speed that builds up, climbs walls,
 * steps over low edges, hops off the top and falls. The update steps apply the motion, and
 * ClimbCheck picks the next state from what the foot and waist probes touch. A requested state
 * need not be in force at once, so the order of requests within a step matters: a later one
 * overrides an earlier one. The colliders that ClimbCheck finds at the waist are kept for the next
 * climbing update, which turns the runner towards them.
 */
#include "game/runner/CharacterPlayer.h"

#include "game/flow/GameManager.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

using NuGameplay::GhostManager;

namespace {

// The bottom radius belongs to the foot probe, the top radius to the waist probe; the head probe
// casts rays instead.
constexpr float CLIMB_SPHERE_BOTTOM_RADIUS = 0.25f;
constexpr float CLIMB_SPHERE_TOP_RADIUS = 0.35f;
/// A surface that lies nearer than this many degrees to straight below the waist is a floor, not a wall.
constexpr float MIN_CLIMB_NORMAL = 45;
/// Seconds in a state before it may give way to another.
constexpr float STATE_WAIT_TIME = 0.2f;
constexpr float HOP_WAIT_TIME = 0.3f;
constexpr float FAll_WAIT_TIME = 0.1f;
// Share of the remaining difference closed per second: a step of 0.02 seconds closes 0.04 of it.
constexpr float CLIMB_DIR_LERP_SPEED = 2;
constexpr float MINIGAME_CLIMB_MULTI = 2;
constexpr float GROUNDED_DIST = 0.175f;
constexpr float CLEARED_CLIMB_RAY_DIST = 0.5f;
constexpr float CLEARED_CLIMB_ROOF_DIST = 1;
constexpr float STEP_UP_SMOOTHING = 25;
/// Frames that a push waits for its state to take effect.
constexpr int MAX_FRAME_DELAY = 10;

} // namespace

// WAITING gets no steps, and DEAD and FINISHED only an entry step, so a runner stays in these
// three until something outside their own steps asks for another state.
void CharacterPlayer::RegisterStates() {
    using Self = CharacterPlayer;
    using Step = void (Self::*)();
    // A step left out becomes an empty function, not one that calls through a null member pointer.
    const auto bind = [this](Step step) { return step ? std::function([this, step] { (this->*step)(); }) : nullptr; };
    const auto add = [&](State state, Step enter, Step update = nullptr, Step exit = nullptr) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses a std::function made in ?:
        m_stateMachine.RegisterState(state, bind(enter), bind(update), bind(exit));
    };
    add(State::RUNNING, &Self::EnterRunning, &Self::UpdateRunning);
    add(State::CLIMBING, &Self::EnterClimbing, &Self::UpdateClimbing);
    add(State::DEAD, &Self::EnterDead);
    add(State::FINISHED, &Self::EnterFinished);
    add(State::STEP_UP, &Self::EnterStepUp, &Self::UpdateStepUp);
    add(State::FALLING, &Self::EnterFalling, &Self::UpdateFalling, &Self::ExitFalling);
    add(State::HOP, &Self::EnterHop, &Self::UpdateHop);
}

void CharacterPlayer::EnterRunning() {
    // A landing passes into the run by itself.
    if (!CameFrom(State::CLIMBING) && !CameFrom(State::FALLING))
        m_character->PlayAnimation(Character::ANIM_RUN);
    GhostManager::Instance()->RecordEvent(CharacterAI::RUN);
    FaceForward();
}

void CharacterPlayer::UpdateRunning() {
    MoveFoward();
    // This request stands if ClimbCheck finds nothing to climb, since ClimbCheck asks for nothing
    // then while RUNNING; a wall or an edge overrides it.
    if (!IsGrounded())
        m_stateMachine.SetState(State::FALLING);
    if (m_stateMachine.GetStateTime() > STATE_WAIT_TIME)
        ClimbCheck();
}

void CharacterPlayer::EnterClimbing() {
    m_rigidbody->SetVelocity(Vector3::ZERO);
    m_character->PlayAnimation(Character::ANIM_UMOTIONCLIMB, 0.1f);
    GhostManager::Instance()->RecordEvent(CharacterAI::CLIMB);
}

// Steers the velocity towards a climb along the runner's own up axis, which follows the wall
// because the runner is turned to face it. With m_maxSpeed 10, a climb multiplier of 0.5 and the
// bonus stage's factor of 2, the target is 10.
void CharacterPlayer::UpdateClimbing() {
    const Vector3 wallNormal = AverageNormOfSurroundingGeometry();
    const float factor = GameManager::Instance()->MinigameActive() ? MINIGAME_CLIMB_MULTI : 1;
    const Vector3 targetVelocity = Object().Up() * (m_maxSpeed * factor * m_climbSpeedMulti);
    const float blend = CLIMB_DIR_LERP_SPEED * Time::Delta();
    m_climbingDirection = Math::Lerp(m_climbingDirection, targetVelocity - m_rigidbody->Velocity(), blend);
    const Vector3 facing = Math::Lerp(Object().Forward(), -wallNormal, blend);
    // Dropping x keeps the runner turning only in the y-z plane. A zero wall normal merely
    // shortens the facing vector within that plane and leaves its direction alone.
    Object().SetForward({0, facing.y, facing.z});
    m_rigidbody->AddForce(m_climbingDirection, ForceMode::VelocityChange);
    if (m_stateMachine.GetStateTime() > STATE_WAIT_TIME)
        ClimbCheck();
}

// Shares the entry of RUNNING, so the ghost records a run here too.
void CharacterPlayer::EnterStepUp() {
    EnterRunning();
    m_previousPosition = Object().Position();
}

void CharacterPlayer::UpdateStepUp() {
    const Vector3 position = Object().Position();
    // Lifts the runner by position, not by force: with m_stepUpForce at 0.05, a step of 0.02
    // seconds covers half of it and raises the runner by 0.025.
    Object().SetPosition(
        Math::Lerp(position, position + Vector3::UP * m_stepUpForce, Time::Delta() * STEP_UP_SMOOTHING));
    MoveFoward();
    if (m_stateMachine.GetStateTime() >= STATE_WAIT_TIME)
        ClimbCheck();
}

void CharacterPlayer::EnterFalling() {
    FaceForward();
    if (!CameFrom(State::CLIMBING))
        m_character->PlayAnimation(Character::ANIM_UMOTIONFALL);
    m_previousPosition = Object().Position();
}

void CharacterPlayer::UpdateFalling() {
    // Runs without a waiting time, so a falling runner can catch a wall at once. Touching ground
    // is tested afterwards and therefore wins over a climb.
    ClimbCheck();
    if (m_stateMachine.GetStateTime() > FAll_WAIT_TIME && IsGrounded())
        m_stateMachine.SetState(State::RUNNING);
}

void CharacterPlayer::ExitFalling() {
    m_character->PlayAnimation(Character::ANIM_UMOTIONLAND, 0.1f);
}

void CharacterPlayer::EnterHop() {
    m_character->PlayAnimation(Character::ANIM_UMOTIONJUMP, 0);
    FaceForward();
}

// For the first 0.3 seconds nothing is checked, which gives the hop time to leave the wall. After
// that the runner either has ground under it or gets one forward push into the fall.
void CharacterPlayer::UpdateHop() {
    if (m_stateMachine.GetStateTime() <= HOP_WAIT_TIME)
        return;
    if (IsGrounded())
        return m_stateMachine.SetState(State::RUNNING);
    m_rigidbody->AddRelativeForce({0, 0, m_hopForceForwards}, ForceMode::Impulse);
    m_stateMachine.SetState(State::FALLING);
}

void CharacterPlayer::FaceForward() {
    Object().SetForward(Vector3::FORWARD);
}

void CharacterPlayer::Acceleration() {
    // The cap also takes effect at once when m_maxSpeed drops, as it does when a turbo ends at the
    // finish line.
    m_currentSpeed = std::min(m_currentSpeed + m_acceleration * Time::Delta(), m_maxSpeed);
}

void CharacterPlayer::MoveFoward() {
    Acceleration();
    // Adds just the z velocity that is missing: at a speed of 8 and a velocity of 5 it adds 3, and
    // at 10 it takes 2 away. Height and sideways motion are left alone.
    m_rigidbody->AddForce({0, 0, std::abs(m_currentSpeed) - m_rigidbody->Velocity().z}, ForceMode::VelocityChange);
}

bool CharacterPlayer::IsGrounded() {
    return Physics::OverlapSphere(Object().Position(), GROUNDED_DIST, m_groundedCollidersHit, m_groundedLayermask) > 0;
}

bool CharacterPlayer::CheckClimbSphere(Vector3 origin, float radius, std::span<Handle<Collider>> results) const {
    return Physics::OverlapSphere(origin, radius, results, m_climbLayerMask) > 0;
}

bool CharacterPlayer::HasClearedTheTop() const {
    const Vector3 head = m_climbHeadRaycast->Position();
    // Both ways must be free, since a roof above the head would stop the hop.
    return !Physics::Raycast(head, Object().Forward(), CLEARED_CLIMB_RAY_DIST, m_climbLayerMask) &&
           !Physics::Raycast(head, Object().Up(), CLEARED_CLIMB_ROOF_DIST, m_climbLayerMask);
}

void CharacterPlayer::ClimbCheck() {
    const bool bottom =
        CheckClimbSphere(m_climbBottomRaycast->Position(), CLIMB_SPHERE_BOTTOM_RADIUS, m_bottomCollidersHit);
    const bool middle =
        CheckClimbSphere(m_climbMiddleRaycast->Position(), CLIMB_SPHERE_TOP_RADIUS, m_middleCollidersHit);
    // The hop ends the decision, since the last request of a step wins.
    if (IsIn(State::CLIMBING) && HasClearedTheTop())
        return PushInDirection({0, m_climbHopForce, 0}, ForceMode::Impulse, State::HOP);

    if (middle) {
        if (!IsIn(State::CLIMBING))
            m_stateMachine.SetState(State::CLIMBING);
    } else if (bottom) {
        // A climber that has only its feet on the wall keeps climbing, so it is not dropped just
        // below the top.
        if (!IsIn(State::CLIMBING) && !IsIn(State::STEP_UP))
            m_stateMachine.SetState(State::STEP_UP);
    } else if (!IsIn(State::RUNNING) && !IsIn(State::FALLING)) {
        m_stateMachine.SetState(State::RUNNING);
    }
}

// Averages the directions from the nearest collider points to the waist, not real surface normals.
// A floor straight below gives an angle of 0 to up and is left out; a wall straight ahead gives 90
// and counts. The result can be shorter than 1.
Vector3 CharacterPlayer::AverageNormOfSurroundingGeometry() {
    const Vector3 waist = m_climbMiddleRaycast->Position();
    Vector3 sum;
    int count = 0;
    for (Handle<Collider>& entry : m_middleCollidersHit) {
        // Emptying the slot keeps a collider from being counted again in a later step when no new
        // probe has refilled it.
        const Handle<Collider> collider = std::exchange(entry, {});
        if (!collider)
            continue;
        Vector3 away = waist - collider->ClosestPoint(waist);
        away.x = 0;
        if (Vector3::Angle(away, Vector3::UP) >= MIN_CLIMB_NORMAL) {
            sum += away.Normalized();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : Vector3::ZERO;
}

bool CharacterPlayer::CanBePushed() const {
    return !IsIn(State::DEAD) && !m_hasFinished && !m_isLanding;
}

void CharacterPlayer::PushInDirection(Vector3 force, ForceMode forceMode, State newState) {
    if (CanBePushed())
        StartRoutine(PushAfterNewState(force, forceMode, newState));
}

Routine CharacterPlayer::PushAfterNewState(Vector3 force, ForceMode forceMode, State newState) {
    if (IsIn(newState)) {
        // Passing through WAITING for a frame makes the entry step of the same state run again.
        m_stateMachine.SetState(State::WAITING);
        co_await Wait::NextFrame();
        if (!CanBePushed())
            co_return;
    }
    m_stateMachine.SetState(newState);
    // Lets the state's entry step come first, so a hop's force acts along axes that EnterHop has
    // already turned forward. After 10 frames the push goes ahead regardless.
    for (int frames = 0; !IsIn(newState) && frames < MAX_FRAME_DELAY; ++frames)
        co_await Wait::NextFrame();
    // The runner may have died or finished during the wait.
    if (!CanBePushed())
        co_return;
    m_currentSpeed = 0;
    m_rigidbody->SetVelocity(Vector3::ZERO);
    m_rigidbody->AddRelativeForce(force, forceMode);
}
