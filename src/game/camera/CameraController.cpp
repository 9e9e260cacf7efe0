/*
 * Keeps the race camera on an orbit round its target, described by yaw, pitch and distance. Events
 * choose between the start pose, the intro pan and following: a generated level sets the start
 * pose, the start of the game launches the pan, and a restart skips both. Each route into the race
 * ends in SnapToRacePos, which raises m_followTarget, and only then do the physics step and the
 * late frame move the camera. A target has to be set before a pose can be computed, so the callers
 * here check for one first.
 */
#include "game/camera/CameraController.h"

#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/levels/LevelManager.h"
#include "game/utilities/BezierUtils.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "settings/GameSettingsEvents.h"

namespace {

constexpr float INTRO_TRANSITION_TIME = 2.5f;
constexpr float MAX_DELAY_TIME = 1;
/// Further from its place on the orbit than a physics step can take a runner: the target was put somewhere else.
constexpr float JUMP_DISTANCE = 3;

} // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("animator", &CameraController::m_animator)
        .Add("camera", &CameraController::m_camera)
        .Add("visibleRange", &CameraController::m_visibleRange)
        .Add("yLimit", &CameraController::m_yLimit)
        .Add("startYaw", &CameraController::m_startYaw)
        .Add("startPitch", &CameraController::m_startPitch)
        .Add("startDistance", &CameraController::m_startDistance)
        .Add("startLookOffset", &CameraController::m_startLookOffset)
        .Add("transitionPosData", &CameraController::m_transitionPosData)
        .Add("transitionLookOffset", &CameraController::m_transitionLookOffset);
}

void CameraController::Init() {
    LevelManager::LevelGenerated.Add(this, &CameraController::OnLevelGenerated);
    GameplayEvents::RacerDiedEvent.Add(this, [this](bool) { ResetCamera(); });
    GameplayEvents::GameStarted.Add(this, &CameraController::OnGameStarted);
    GameplayEvents::RestartedGame.Add(this, &CameraController::OnRestarted);
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &CameraController::SetCameraValues);
    // Called once directly, so that the orbit has its values before the first settings event
    // arrives.
    SetCameraValues();
}

void CameraController::SetCameraValues() {
    const auto settings = RaceTuning()->cameraSettings;
    m_yaw = settings->cameraYaw;
    m_pitch = settings->cameraPitch;
    m_distance = settings->cameraDistance;
    m_lookOffset = {0, settings->cameraLookOffsetY, settings->cameraLookOffsetZ};
    // This copy lets ResetCamera bring the orbit back without asking the settings again.
    m_initialCameraPos = {m_yaw, m_pitch, m_distance};
}

void CameraController::ResetCamera() {
    if (m_animator) {
        m_animator->Play("Null");
        m_animator->SetEnabled(false);
    }
    m_yaw = m_initialCameraPos.x;
    m_pitch = m_initialCameraPos.y;
    m_distance = m_initialCameraPos.z;
}

Vector3 CameraController::GetFollowPos(float yaw, float pitch, float distance) const {
    yaw *= Math::DEG_TO_RAD;
    pitch *= Math::DEG_TO_RAD;
    // Yaw 0 lies toward positive z. With yaw 180, pitch 0, distance 10 and a character scale of 1,
    // the camera stands 10 units behind the target on z.
    const Vector3 direction{std::cos(pitch) * std::sin(yaw), std::tan(pitch), std::cos(pitch) * std::cos(yaw)};
    Vector3 base = m_target->Position();
    // Only the centre of the orbit is held up. ToTarget still uses the real position, so the
    // camera stays at its height and looks down after a target that drops below the limit.
    base.y = std::max(base.y, m_yLimit);
    return base + direction * (distance / GameManager::Instance()->CharacterScale());
}

Vector3 CameraController::ToTarget() const {
    return m_target->Position() - Object().Position();
}

void CameraController::OnPhysicsStep() {
    if (m_target && m_followTarget)
        SnapToRacePos();
}

void CameraController::OnLateFrame() {
    // A runner brought back to its checkpoint moves between physics steps; met only at the next one, it would be
    // drawn for a frame where the camera is not.
    if (!m_target || !m_followTarget)
        return;
    if (Vector3::Distance(Object().Position(), GetFollowPos(m_yaw, m_pitch, m_distance)) > JUMP_DISTANCE) {
        SnapToRacePos();
        Object().SkipInterpolation();
    }
}

void CameraController::SnapToRacePos() {
    // The position has to be set first, because the look direction is measured from the new place.
    Object().SetPosition(GetFollowPos(m_yaw, m_pitch, m_distance));
    LookAtCharacterWithOffset();
    m_followTarget = true;
}

void CameraController::LookAtCharacterWithOffset() {
    // The vector to the target keeps its full length here, so the offset is in world units and the
    // camera faces the point at target plus offset.
    Object().SetForward(ToTarget() + m_lookOffset);
}

void CameraController::OnLevelGenerated() {
    m_pan.Stop();
    // Without this the next physics step would overwrite the start pose set below.
    m_followTarget = false;
    if (!m_target)
        return;
    // The exchange clears the flag as it reads it, so it is used up by one level.
    if (std::exchange(m_snapOnLoad, false))
        return SnapToRacePos();
    Object().SetPosition(GetFollowPos(m_startYaw, m_startPitch, m_startDistance));
    Object().SetForward(ToTarget().Normalized() + m_startLookOffset);
}

void CameraController::OnGameStarted() {
    m_pan.Stop();
    if (m_target)
        m_pan = StartRoutine(PanToFollowPos(false));
    else
        m_snapOnLoad = true;
}

void CameraController::OnRestarted() {
    m_pan.Stop();
    // Following pauses until SetTarget hands over a new target, as both update methods return
    // without one.
    m_target = nullptr;
    m_snapOnLoad = true;
}

Routine CameraController::PanToFollowPos(bool delay) {
    for (float waited = 0; delay && !m_target && waited < MAX_DELAY_TIME; waited += Time::Delta())
        co_await Wait::NextFrame();
    if (!m_target)
        co_return;
    const Vector3 start = Object().Position();
    const Vector3 control = GetFollowPos(m_transitionPosData.x, m_transitionPosData.y, m_transitionPosData.z);
    // The three points of the path are fixed here, while the look direction below follows the
    // target live. The closing snap makes up for whatever distance the target has moved meanwhile.
    const Vector3 end = GetFollowPos(m_yaw, m_pitch, m_distance);
    for (float timer = 0; timer <= INTRO_TRANSITION_TIME && m_target;) {
        timer += Time::Delta();
        const float t = timer / INTRO_TRANSITION_TIME;
        Object().SetPosition(BezierUtils::Bezier2(start, control, end, t));
        const Vector3 lookOffset = BezierUtils::Bezier2(m_startLookOffset, m_transitionLookOffset, m_lookOffset, t);
        // The blend starts from the current direction, not from the first one, so the turn speeds
        // up: at t 0.5 a single frame covers half of what is left.
        Object().SetForward(Math::Lerp(Object().Forward(), (ToTarget() + lookOffset).Normalized(), t));
        co_await Wait::NextFrame();
    }
    if (m_target)
        SnapToRacePos();
}
