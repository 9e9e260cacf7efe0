/*
 * Places the gauge beside its runner late in each frame and fills it with the shared foam level.
 * Game events drive the rest: a turbo starts a flash, the bonus stage ends it, and a restart or a
 * completed level destroys the object. `Init` gives the target, but the gauge stays off screen
 * until `SetChar` has supplied a runner too.
 */
#include "game/hud/UnitHUD.h"

#include "core/ui/UIAnimator.h"
#include "game/camera/CameraController.h"
#include "game/foam/FoamManager.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/math/CanvasPositioningExtensions.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UnitHUD::Describe(Fields<UnitHUD>& fields) {
    fields.Add("nameText", &UnitHUD::m_nameText)
        .Add("fillCircle", &UnitHUD::m_fillCircle)
        .Add("turboFlash", &UnitHUD::m_turboFlash)
        .Add("worldOffset", &UnitHUD::m_worldOffset);
}

void UnitHUD::OnCreate() {
    GameplayEvents::RestartedGame.Add(this, &UnitHUD::RemoveUnitHud);
    GameplayEvents::LevelComplete.Add(this, &UnitHUD::RemoveUnitHud);
    GameplayEvents::TurboActivated.Add(this, [this] { m_turboFlash->PlayAnimation(ANIM_GUAGE_FLASH); });
    GameplayEvents::EnableMinigameEvent.Add(this, [this] { m_turboFlash->PlayAnimation(ANIM_DEFAULT); });
}

void UnitHUD::OnStart() {
    m_canvas = Object().GetComponentInParent<Canvas>();
}

void UnitHUD::Init(Handle<SceneObject> target, const std::string& name, bool isEnabled) {
    SetTarget(target);
    SetName(name);
    Object().SetActive(isEnabled);
}

void UnitHUD::SetName(const std::string& name) {
    m_name = name;
    m_nameText->SetText(name);
}

void UnitHUD::OnLateFrame() {
    // Without a target neither the place nor the fill is updated.
    if (!m_target)
        return;
    Follow();
    ShowFoamLevel();
}

void UnitHUD::Follow() {
    const Handle<CameraController> controller = CameraController::Instance();
    if (!controller || !controller->GetCamera())
        return;
    // Both poses as they are drawn, between physics steps, or the gauge would judder beside the runner.
    const Vector3 seen =
        controller->GetCamera()->DrawView().ToViewport(m_target->DrawTransform().origin + m_worldOffset);
    const Vector3 place = CanvasPositioningExtensions::ViewportToCanvasPosition(*m_canvas, seen);
    // `seen.z` is the depth in front of the camera. A point behind it would still project to some
    // place on the canvas, so it has to be ruled out here.
    const bool shows = seen.z > 0 && m_characterPlayer && m_characterPlayer->IsPlayerMoving();
    // Hiding by position leaves the object active, so this check goes on and brings the gauge back
    // once the runner moves.
    GetComponent<UIRect>()->SetAnchoredPosition(shows ? Vector2{place.x, place.y} : m_offscreenPos);
}

void UnitHUD::ShowFoamLevel() {
    const float level = FoamManager::GetFoamLevel();
    m_fillCircle->SetFill(level);
    // Two thresholds keep the flash from flickering around empty. Level 0 starts the red flash,
    // 0.05 keeps it, and 0.11 ends it; going back down to 0.05 doesn't start it again. The
    // animation is played only when the state flips, not on each frame.
    if (m_isFlashingRed ? level > PERCENT_BEFORE_STOP_FLASH : level <= 0) {
        m_isFlashingRed = !m_isFlashingRed;
        m_turboFlash->PlayAnimation(m_isFlashingRed ? ANIM_GUAGE_FLASH_RED : ANIM_DEFAULT);
    }
}
