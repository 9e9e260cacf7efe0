/*
 * Takes the runner through death and respawn, the finish line, and the flight to the last platform
 * that ends the bonus stage. State entry steps start routines that spread the work over frames,
 * while m_hasFinished marks the race as over and outranks a respawn in progress. The checkpoint
 * controller supplies both the respawn place and the end of the flight, so CrossedEndLine stores a
 * winner's position there before the bonus stage begins.
 */
#include "game/runner/CharacterPlayer.h"

#include "core/facade/Nuvora.h"
#include "game/flow/GameManager.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Weapon.h"
#include "game/glue/GameSaveKeys.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "game/runner/Checkpoint.h"
#include "game/utilities/BezierUtils.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

using NuGameplay::GhostManager;
using NuHaptics::HapticType;

namespace {

constexpr float RESPAWN_WAIT_TIME = 0.5f;
constexpr float MINIGAME_RESPAWN_TIME = 1;
constexpr float MINIGAME_RESPAWN_OFFSET_Y = 0.5f;
constexpr float MINIGAME_RESPAWN_HOLD_TIME = 0.25f;

void PlayFinishHaptics() {
    Nuvora::TriggerHapticsBurst(5, 0.15f, HapticType::MEDIUM, false);
}

} // namespace

void CharacterPlayer::EnterDead() {
    GameManager::Instance()->SetTimeScaleNormal();
    Nuvora::TriggerHaptics(HapticType::MEDIUM);
    GhostManager::Instance()->RecordEvent(CharacterAI::DIE);
    Nuvora::IncrementAndSetInt(GameSaveKeys::NUMBER_DEATHS);
    // Brings the runner back into its run about 2.5 seconds later: 2 lying dead and 0.5 waiting at
    // the checkpoint.
    StartRoutine(DeathSequence());
    m_character->Ragdoll(true);
    // The limp body drops where it is; left with its speed, the runner's own place, which the camera follows, would
    // slide on without it and leave it behind the edge of the picture.
    m_rigidbody->SetVelocity({0, std::min(m_rigidbody->Velocity().y, 0.0f), 0});
}

Routine CharacterPlayer::DeathSequence() {
    // A frame passes first, so the recording is paused only after EnterDead has recorded the
    // death.
    co_await Wait::NextFrame();
    m_character->DisableIK();
    m_character->GetWeapon()->FakePistol(true);
    GhostManager::Instance()->PauseRecording();
    co_await Wait::Seconds(DEATH_TIME);

    FoamManager::ResetFoamToMax();
    GameplayEvents::SendRacerDiedEvent(true);
    PlaceAt(m_checkpointController->GetStoredCheckpointPosition());
    m_character->Ragdoll(false);
    m_character->GetWeapon()->FakePistol(false);
    m_character->EnableIK();
    // The body may have slid over the finish line.
    if (m_hasFinished)
        co_return;
    // WAITING has no steps registered, so nothing drives the runner forward until RUNNING is set.
    m_stateMachine.SetState(State::WAITING);
    m_character->PlayAnimation(Character::ANIM_UMOTIONIDLE);
    co_await Wait::Seconds(RESPAWN_WAIT_TIME);

    m_stateMachine.SetState(State::RUNNING);
    co_await Wait::NextFrame();
    GhostManager::Instance()->RecordEvent(CharacterAI::RESURRECT);
    GhostManager::Instance()->ResumeRecording();
}

void CharacterPlayer::PlaceAt(Vector3 position) {
    Object().SetPosition(position);
    // Speed from before the move would otherwise carry the runner off its new place.
    m_rigidbody->SetVelocity(Vector3::ZERO);
    m_rigidbody->SetAngularVelocity(Vector3::ZERO);
    FaceForward();
}

bool CharacterPlayer::CrossedEndLine() {
    GameManager& game = *GameManager::Instance();
    m_didPlayerWin = game.RunnerFinished(false);
    m_inMinigame = true;
    GameplayEvents::SendFinishLineEvent();
    m_character->TurboDeactivated();
    m_maxSpeed = m_originalMaxSpeed;
    if (!m_didPlayerWin || game.FTUEActive()) {
        RaceFinished();
    } else {
        m_checkpointController->SetCheckpoint(Object().Position());
        PlayFinishHaptics();
        GameplayEvents::SendEnableMinigameEvent();
        FoamManager::SetupMinigameFoam();
    }
    return m_didPlayerWin;
}

void CharacterPlayer::RaceFinished() {
    // The flag is set before anything else runs, so a repeated call, even one made from within
    // RaceCompleted, returns here. It also shuts out further pushes through CanBePushed.
    if (std::exchange(m_hasFinished, true))
        return;
    GameManager::Instance()->RaceCompleted();
    m_stateMachine.SetState(State::FINISHED);
}

Routine CharacterPlayer::LandOnLastPlatform() {
    m_isLanding = true;
    GameManager::Instance()->SetTimeScaleNormal();
    Nuvora::TriggerHaptics(HapticType::MEDIUM);
    // Until the runner has stopped, a held pointer slows time down again.
    co_await Wait::Until([this] { return !IsPlayerMoving(); });
    GameManager::Instance()->SetTimeScaleNormal();

    m_character->PlayAnimation(Character::ANIM_UMOTIONJUMP, 0);
    // With the collider off and the body kinematic, neither contacts nor gravity interfere while
    // the loop below sets the position by hand.
    m_capsuleCollider->SetEnabled(false);
    m_rigidbody->SetKinematic(true);
    co_await Wait::Seconds(MINIGAME_RESPAWN_HOLD_TIME);

    const Vector3 start = Object().Position();
    const Quaternion startRotation = Object().Rotation();
    const Vector3 end = m_checkpointController->GetStoredCheckpointPosition() + Vector3::UP * MINIGAME_RESPAWN_OFFSET_Y;
    // Takes x and height from the end but z from the start, so the curve first heads for the end's
    // height and then closes in along z.
    const Vector3 control{end.x, end.y, start.z};
    for (float t = 0; t <= MINIGAME_RESPAWN_TIME;) {
        // t counts seconds but also serves as the share of the way, which works because the
        // duration is 1. The last pass may overshoot, as 0.99 plus 0.02 gives 1.01; PlaceAt then
        // sets the exact end.
        t += Time::Delta();
        Object().SetRotation(Quaternion::Slerp(startRotation, {}, t));
        Object().SetPosition(BezierUtils::Bezier2(start, control, end, t));
        co_await Wait::NextFrame();
    }
    m_character->DisableIK();
    m_character->GetWeapon()->FakePistol(false);
    RaceFinished();
    PlaceAt(end);
}

void CharacterPlayer::EnterFinished() {
    PlayFinishHaptics();
    StartRoutine(PullInFocusPoint());
    if (GameManager::Instance()->PlayerHasWon())
        m_character->Celebrate(m_inMinigame);
    else
        m_character->PlayAnimation(Character::ANIM_UMOTIONIDLE);
}

// Scales x and z of the starting offset by the curve and keeps its height: a share of 0.25 turns
// (4, 2, -8) into (1, 2, -2). A duration of 0 skips the loop, and with it the division.
Routine CharacterPlayer::PullInFocusPoint() {
    const Vector3 start = m_focusPoint->LocalPosition();
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): one pass a frame, so a frame never hangs on it
    for (float t = 0; t < m_focusPointPullInDuration; t += Time::Delta()) {
        const float share = m_focusPointPullInCurve.Evaluate(t / m_focusPointPullInDuration);
        m_focusPoint->SetLocalPosition({share * start.x, start.y, share * start.z});
        co_await Wait::NextFrame();
    }
}
