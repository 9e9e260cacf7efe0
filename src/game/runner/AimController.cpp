/*
 * Decides each frame whether the player's gun moves, fires or rests. While the race allows
 * shooting, a held pointer steers the aim and, if there is foam, sprays; otherwise spraying stops,
 * and letting go restores normal time and lets foam refill. The same path slows time, spends foam,
 * plays haptics and records the start and stop of shooting for ghost runs.
 */
#include "game/runner/AimController.h"

#include "core/input/NuInput.h"
#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvases.h"
#include "platform/window/Screen.h"

using NuGameplay::GhostManager;

namespace {

// In real seconds, so slow motion does not stretch the pulses.
constexpr float TIME_BETWEEN_HAPTICS = 0.2f;

} // namespace

void AimController::Describe(Fields<AimController>& fields) {
    fields.Add("normalFireRate", &AimController::m_normalFireRate).Add("initialAngle", &AimController::m_initialAngle);
}

void AimController::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, [this] { m_raceInProgress = true; });
    GameplayEvents::RaceComplete.Add(this, [this] { m_raceInProgress = false; });
    GameplayEvents::TurboActivated.Add(this, [this] { m_turboActivated = true; });
    GameplayEvents::EnableMinigameEvent.Add(this, [this] { m_miniGameActive = true; });
    GameplayEvents::RacerDiedEvent.Add(this, &AimController::OnRacerDied);
}

void AimController::OnStart() {
    m_weapon = Object().GetComponentInChildren<Weapon>();
    m_turboFireRateMultiplier = RaceTuning()->playerCharacterSettings->turboFireRateMulti;
}

void AimController::OnRacerDied(bool isPlayer) {
    if (!isPlayer)
        return;
    // Makes the first spray after the death start from the initial angle again.
    m_hasFiredOnce = false;
    SetInitialAngle();
    // A dead runner fails CanShoot, so OnFrame would not reach the release step that normally ends
    // slow motion.
    GameManager::Instance()->SetTimeScaleNormal();
}

void AimController::SetInitialAngle() {
    if (m_weapon)
        m_weapon->SetAimTrajectory(m_initialAngle);
}

bool AimController::CanShoot() const {
    const Handle<Level> level = Level::Instance();
    return m_raceInProgress && level && level->GetPlayer() && level->GetPlayer()->IsPlayerMoving();
}

void AimController::OnFrame() {
    if (CanShoot())
        DoPlayerControlInfinity();
    else if (m_weapon->IsShooting())
        StopSpraying(); // Left alone, the jet would hang frozen in the air.
}

void AimController::DoPlayerControlInfinity() {
    const bool held = NuCore::Input::NuInput::GetMouseButton();
    if (held && !Canvases::Selected()) {
        // Comes before the foam check, so the player can still aim with an empty tank.
        InifitnyControlMove();
        if (FoamManager::HasEnoughFoam())
            return Spray();
    }
    StopSpraying();
    // Holding on without foam, or over the interface, keeps the present time scale and blocks the
    // refill until release.
    if (held)
        return;
    // Acts once per release, so that idle frames do not overwrite a time scale set elsewhere.
    if (std::exchange(m_wasFiring, false))
        GameManager::Instance()->SetTimeScaleNormal();
    if (!m_miniGameActive)
        FoamManager::TryReplenishFoam();
}

void AimController::InifitnyControlMove() {
    // A paused game would make the limit below divide by zero.
    if (Time::Scale() <= 0 || Time::Delta() <= 0)
        return;
    const auto settings = RaceTuning()->playerCharacterSettings;
    const Vector2 pointer = Input::PointerPosition();
    // Both axes are measured in screen widths, so the same sweep counts alike at any resolution:
    // 54 pixels on a screen 1080 wide are 0.05.
    const Vector2 drag = (pointer - std::exchange(m_downPos, pointer)) / static_cast<float>(Screen::Width());
    // Dividing by the scale takes slow motion out of the frame time. At half speed, with a delta
    // of 0.01 and a maximum of 100, the limit is 2 degrees.
    const float limit = settings->maxControlSpeed / Time::Scale() * Time::Delta();
    const float raise = Math::Clamp((drag.x + drag.y) * settings->controlSensitivity, -limit, limit);
    // Angles above level are negative, so raising the aim subtracts.
    m_weapon->SetAimTrajectory(
        Math::Clamp(m_weapon->GetCurrentTrajectoryValue() - raise, -TOP_MAX_ANGLE, BOTTOM_MAX_ANGLE));
}

void AimController::Spray() {
    GameManager& game = *GameManager::Instance();
    GhostManager::Instance()->RecordEvent(CharacterAI::START_SHOOTING);
    m_stopEventSent = false;
    // Overrides the drag just applied in this frame, so a first spray leaves at the set angle.
    if (!std::exchange(m_hasFiredOnce, true))
        SetInitialAngle();
    TryPlayHaptics();
    game.SetTimeScaleSlow();
    m_weapon->TryFireSequence(true, m_normalFireRate * (m_turboActivated ? m_turboFireRateMultiplier : 1));
    // Foam is free in the tutorial, and during turbo except in the minigame.
    if (!game.FTUEActive() && (!m_turboActivated || game.MinigameActive()))
        FoamManager::TryUseFoam();
    m_wasFiring = true;
}

void AimController::StopSpraying() {
    m_weapon->StopFiring();
    // Runs on idle frames too; the flag lets one stop event through per spray, and none before the
    // first.
    if (!std::exchange(m_stopEventSent, true))
        GhostManager::Instance()->RecordEvent(CharacterAI::END_SHOOTING);
}

void AimController::TryPlayHaptics() {
    m_hapticShootingTimer += Time::RealDelta();
    if (m_hapticShootingTimer < TIME_BETWEEN_HAPTICS)
        return;
    Nuvora::TriggerHaptics(NuHaptics::HapticType::LIGHT);
    m_hapticShootingTimer = 0;
}
