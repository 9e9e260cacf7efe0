#pragma once

#include "core/ui/PopUpBase.h"
#include "crosspromotion/views/CrossPromotion.h"

class Text;

namespace NuCrossPromotion::UI {

/// One house ad over the whole screen, whose cross comes after a count-down. It counts as an interstitial for pacing.
class CrossPromotionInterstitialPopup : public NuCore::UI::PopUpBase {
public:
    static void Describe(Fields<CrossPromotionInterstitialPopup>& fields);

    void Init(Location location, std::string analyticsLocation);
    void PressedAdd();
    void PressedX();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ShowCloseButton();
    void SendNuvoraInterstialEvent(const char* eventName) const;

    Handle<Text> m_closeButtonTimerText;
    Handle<SceneObject> m_closeButtonIconObject;
    Handle<SceneObject> m_closeButtonTimerObject;

    Handle<CrossPromotion> m_crossPromotion;
    std::string m_analyticsLocation;
    float m_closeButtonTimer = 0;
    std::string m_locationName;
};

} // namespace NuCrossPromotion::UI
