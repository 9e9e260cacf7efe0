#pragma once

#include "crosspromotion/views/CrossPromotion.h"

namespace NuCrossPromotion::UI {

/// A strip that plays one ad once, calls one of its two callbacks, and removes itself.
class CrossPromotionBanner : public NuCore::Utils::BaseBehaviour {
public:
    static void Describe(Fields<CrossPromotionBanner>& fields);

    /// False when its object has no player.
    bool Init(Location location, CrossPromotion::Callback playedCallback, CrossPromotion::Callback failCallback);
    void PressedButton();

private:
    void OnStart() override;
    void PlayedCallback() { End(m_playedCallback); }
    void FailCallback() { End(m_failCallback); }
    void End(CrossPromotion::Callback callback);

    Handle<CrossPromotion> m_crossPromotion;
    CrossPromotion::Callback m_playedCallback;
    CrossPromotion::Callback m_failCallback;
};

} // namespace NuCrossPromotion::UI
