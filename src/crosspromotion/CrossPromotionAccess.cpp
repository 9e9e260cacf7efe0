/*
 * Passes each house-ad request to the display, which holds the rules and the state. The boot
 * interstitial goes out with an empty callback, so its caller is not told when it finishes.
 */
#include "crosspromotion/CrossPromotionAccess.h"

#include "crosspromotion/CrossPromotionDisplay.h"

using Access = Darivezu::CrossPromotionAccess;

bool Access::TryShowCrossPromotionAmbient(Handle<SceneObject> containerTransform) {
    return m_crossPromotionDisplay.TryShowCrossPromotionAmbient(containerTransform);
}

bool Access::TryShowCrossPromotionAmbient(NuCrossPromotion::UI::CrossPromotionAmbient& ambientBehaviour) {
    return m_crossPromotionDisplay.TryShowCrossPromotionAmbient(ambientBehaviour);
}

bool Access::TryShowCrossPromotionBootInterstitial() {
    return m_crossPromotionDisplay.TryShowBootPromotionInterstitial({});
}
