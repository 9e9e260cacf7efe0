#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

class Canvas;
class CharacterPlayer;
class Image;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

/// The foam gauge that follows the player's runner. The runner destroys it when it goes.
class UnitHUD : public Component {
public:
    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_GUAGE_FLASH = "Guage_Flash";
    static constexpr const char* ANIM_GUAGE_FLASH_RED = "Guage_FlashRed";
    /// The foam level above which the red flash of an emptied tank stops.
    static constexpr float PERCENT_BEFORE_STOP_FLASH = 0.1f;

    static void Describe(Fields<UnitHUD>& fields);

    /// The gauge shows only while this runner is moving.
    void SetChar(Handle<CharacterPlayer> characterPlayer) { m_characterPlayer = characterPlayer; }
    /// The object that it follows.
    void SetTarget(Handle<SceneObject> target) { m_target = target; }
    void Init(Handle<SceneObject> target, const std::string& name, bool isEnabled);
    void SetName(const std::string& name);
    const std::string& GetName() const { return m_name; }
    void RemoveUnitHud() { Object().Destroy(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void Follow();
    void ShowFoamLevel();

    Handle<SceneObject> m_target;
    Handle<CharacterPlayer> m_characterPlayer;
    Handle<Text> m_nameText;
    Handle<Image> m_fillCircle;
    Handle<NuCore::UI::UIAnimator> m_turboFlash;
    Vector3 m_worldOffset;
    Handle<Canvas> m_canvas;
    std::string m_name;
    /// Far beyond any screen, yet small enough to be scaled to pixels.
    Vector2 m_offscreenPos{1e6f, 1e6f};
    bool m_isFlashingRed = false;
};
