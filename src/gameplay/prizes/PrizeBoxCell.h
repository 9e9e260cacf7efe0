#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

namespace NuGameplay {

class PopUpPrizeBox;

/// One chest of the prize box. What it holds is settled as it opens.
class PrizeBoxCell : public Component {
public:
    static void Describe(Fields<PrizeBoxCell>& fields);

    void Config(Handle<PopUpPrizeBox> parent) { m_parent = parent; }
    /// Opens the chest, if it is shut and there is a key, and the cosmetic's pop-up can be shown when it holds that.
    void OnPress();
    /// Shakes a chest that is shut.
    void Wiggle() const;

private:
    /// False when the cosmetic's pop-up cannot be shown.
    bool RevealCosmetic() const;
    void RevealCoins(int amount) const;

    Handle<NuCore::UI::UIAnimator> m_anim;
    Handle<Text> m_prizeAmount;
    Handle<Image> m_prizeImage;
    Handle<PopUpPrizeBox> m_parent;
    bool m_isOpen = false;
};

/// One key of the prize box.
class PrizeBoxKeyCell : public Component {
public:
    static void Describe(Fields<PrizeBoxKeyCell>& fields);

    void UseKey() const { Object().SetActive(false); }
    void ShowKey() const { Object().SetActive(true); }
    /// Shows the key being won, then plays its sound and calls back.
    void PlayRewardedAnim(std::function<void()> callback) const;
    void PlayLockedAnim() const;
    void PlayUnlockedAnim() const;

private:
    Handle<NuCore::UI::UIAnimator> m_anim;
};

} // namespace NuGameplay
