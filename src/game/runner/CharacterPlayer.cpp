/*
 * Runs the player's runner through a state machine that is stepped with physics. It waits until
 * the countdown ends, then runs; touching the kill box while moving leads to death or, in the
 * minigame, to a landing routine. Alongside the states, it watches for a runner that makes no
 * headway, and asks for the foam to shrink. It also sets the top speed from the upgrades, turbo
 * and slow motion, and owns the gauge shown in the HUD.
 */
#include "game/runner/CharacterPlayer.h"

#include "game/camera/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/foam/FoamManager.h"
#include "game/glue/UpgradeDecayData.h"
#include "game/glue/UpgradeNames.h"
#include "game/hud/UnitHUD.h"
#include "game/runner/Character.h"
#include "game/runner/Checkpoint.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

#include <numeric>

using namespace NuGameplay;

namespace {

/// The stuck check samples every so many frames, and compares the mean of so many samples with a distance.
constexpr int POS_LIST_UPDATE = 5;
// The size of the sliding window; no verdict falls until it has been filled.
constexpr std::size_t POS_LIST_SIZE = 20;
// Compared with the mean distance per sample: 20 samples that add up to less than 1 unit count as
// stuck.
constexpr float RESTART_THRESHOLD = 0.05f;

} // namespace

void CharacterPlayer::Describe(Fields<CharacterPlayer>& fields) {
    fields.Add("acceleration", &CharacterPlayer::m_acceleration)
        .Add("focusPoint", &CharacterPlayer::m_focusPoint)
        .Add("unitHudModel", &CharacterPlayer::m_unitHudModel)
        .Add("focusPointPullInCurve", &CharacterPlayer::m_focusPointPullInCurve)
        .Add("focusPointPullInDuration", &CharacterPlayer::m_focusPointPullInDuration)
        .Add("rigidbody", &CharacterPlayer::m_rigidbody)
        .Add("groundedLayermask", &CharacterPlayer::m_groundedLayermask)
        .Add("capsuleCollider", &CharacterPlayer::m_capsuleCollider)
        .Add("climbLayerMask", &CharacterPlayer::m_climbLayerMask)
        .Add("climbBottomRaycast", &CharacterPlayer::m_climbBottomRaycast)
        .Add("climbMiddleRaycast", &CharacterPlayer::m_climbMiddleRaycast)
        .Add("climbHeadRaycast", &CharacterPlayer::m_climbHeadRaycast)
        .Add("climbHopForce", &CharacterPlayer::m_climbHopForce)
        .Add("stepUpForce", &CharacterPlayer::m_stepUpForce)
        .Add("hopForceForwards", &CharacterPlayer::m_hopForceForwards)
        .Add("upgradeParticles", &CharacterPlayer::m_upgradeParticles);
}

void CharacterPlayer::OnCreate() {
    m_killBoxLayer = Layers::Index("Killbox");
    m_character = GetComponent<Character>();
    // The states must exist before the first one is set.
    RegisterStates();
    m_stateMachine.SetState(State::WAITING);

    GameplayEvents::CountdownFinishedEvent.Add(this, &CharacterPlayer::OnCountdownFinished);
    GameplayEvents::TurboActivated.Add(this, &CharacterPlayer::OnTurboActivated);
    UnlockManager::CosmeticEquipped.Add(m_character.Get(), &Character::UpdateCosmeticComponents);
    UpgradeManager::UpgradeUpgraded.Add(this, &CharacterPlayer::OnUpgradeBought);

    m_checkpointController = GetComponent<ICheckpointController>();
    m_checkpointController->SetInitialPosition(Object().Position());
}

void CharacterPlayer::OnStart() {
    // Cancels the character scale: at a scale of 2, a local height of 3 becomes 1.5, which the
    // scaled runner brings back to 3.
    m_focusPoint->SetLocalPosition(m_focusPoint->LocalPosition() / GameManager::Instance()->CharacterScale());
    CameraController::Instance()->SetTarget(m_focusPoint);
    if (const auto cosmetic = CosmeticManager::Instance()->GetEquippedCosmetic())
        m_character->UpdateCosmeticComponents(cosmetic->clientID);
    m_climbSpeedMulti = RaceTuning()->playerCharacterSettings->climbSpeedMulti;
    ConfigureMaxSpeed();
    // Level 0 has no gauge, so m_activeUnitHud can stay empty.
    if (GameProgressManager::CurrentLevel() != 0)
        CreateGauge();
}

void CharacterPlayer::CreateGauge() {
    m_activeUnitHud = m_unitHudModel.Instantiate(GameManager::Instance()->GetHudParent())->GetComponent<UnitHUD>();
    m_activeUnitHud->SetTarget(Object());
    m_activeUnitHud->SetChar(this);
    m_activeUnitHud->Object().SetLocalScale(Vector3::ONE);
}

// The gauge hangs under the HUD and not under the runner, so it would outlive the runner if it
// were not destroyed here.
void CharacterPlayer::OnDestroy() {
    if (m_activeUnitHud)
        m_activeUnitHud->Object().Destroy();
}

void CharacterPlayer::OnPhysicsStep() {
    // A paused game must not step the states, and CheckStuck divides by the time scale.
    if (Time::Scale() <= 0)
        return;
    m_stateMachine.Update();
    if (!IsIn(State::WAITING))
        CheckStuck();
}

// Shooting and the kill box both depend on this list. A new state in which the runner can fire or
// die has to be added here.
bool CharacterPlayer::IsPlayerMoving() const {
    return IsIn(State::RUNNING) || IsIn(State::CLIMBING) || IsIn(State::STEP_UP) || IsIn(State::FALLING) ||
           IsIn(State::HOP);
}

void CharacterPlayer::OnCountdownFinished() {
    // The gun is readied before the running state, since AimController may fire as soon as the
    // runner counts as moving.
    m_character->InitialiseWeapon();
    m_stateMachine.SetState(State::RUNNING);
    FoamManager::SetupInitialFoamAmount();
    m_hasFinished = false;
}

void CharacterPlayer::OnCollisionEnter(const Collision& collision) {
    OnContact(collision.other);
}

void CharacterPlayer::OnContact(const Collider& other) {
    // Once dead or waiting, the runner no longer counts as moving, so further contacts in the same
    // fall change nothing.
    if (other.Object().Layer() != m_killBoxLayer || !IsPlayerMoving() || m_hasFinished || m_isLanding)
        return;
    m_stateMachine.SetState(m_inMinigame ? State::WAITING : State::DEAD);
    if (m_inMinigame)
        StartRoutine(LandOnLastPlatform());
}

// Averages the distance covered between samples over a sliding window, so a short stop does not
// count as being stuck. The window is kept after the event, which can therefore go out again at
// each sample until the runner gets moving.
void CharacterPlayer::CheckStuck() {
    if (Time::FrameCount() % POS_LIST_UPDATE != 0 || IsIn(State::FINISHED) || GameManager::Instance()->FTUEActive())
        return;
    const Vector3 position = Object().Position();
    // Slow motion must not count as standing still.
    m_frameDistances.push_back(Vector3::Distance(m_previousPosition, position) / Time::Scale());
    m_previousPosition = position;
    if (m_frameDistances.size() <= POS_LIST_SIZE)
        return;
    // The 21st sample pushes out the oldest, so the mean is taken over exactly 20.
    m_frameDistances.pop_front();
    if (std::accumulate(m_frameDistances.begin(), m_frameDistances.end(), 0.0f) / POS_LIST_SIZE < RESTART_THRESHOLD)
        GameplayEvents::SendShrinkFoamEvent();
}

void CharacterPlayer::ConfigureMaxSpeed() {
    // The second copy stays at the upgrade's value while turbo or slow motion changes m_maxSpeed.
    m_maxSpeed = m_originalMaxSpeed = ::UpgradeDecayData::GetSpeedValue();
}

void CharacterPlayer::OnTurboActivated() {
    m_maxSpeed *= RaceTuning()->playerCharacterSettings->turboSpeedMulti;
    m_character->TurboActivated();
}

// Ratio 0 is full speed and 1 a standstill. It works from the original speed, so repeated calls do
// not add up: with 8 and a ratio of 0.25, the maximum is 6 and the animation runs at 0.75.
void CharacterPlayer::UseSlowMotion(float ratio) {
    m_maxSpeed = Math::Lerp(m_originalMaxSpeed, 0.0f, ratio);
    m_character->ChangeAnimationSpeed(Math::Lerp(1.0f, 0.0f, ratio));
}

void CharacterPlayer::StopSlowMotion() {
    m_character->ChangeAnimationSpeed(1);
    // Reads the upgrade's value afresh, so a change to it during the slow motion counts.
    ConfigureMaxSpeed();
}

void CharacterPlayer::OnUpgradeBought(const std::string& upgradeName) {
    // The order must match m_upgradeParticles, as the index is shared: FOAM plays entry 1. A name
    // not listed here shows nothing. A copy is switched on beside the original, which stays ready
    // for the next purchase.
    const std::array names{UpgradeNames::SPEED, UpgradeNames::FOAM, UpgradeNames::OFFLINE_EARNINGS};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (upgradeName == names[i])
            Instantiate(*m_upgradeParticles.at(i), m_upgradeParticles[i]->Parent())->SetActive(true);
}
