/*
 * Lets a scene component act as the display's delegate by handing over its three view templates.
 * The members are bound to content through Describe, and since the location names are not
 * overridden, the display keeps its standard ones.
 */
#pragma once

#include "crosspromotion/CrossPromotionDisplay.h"

namespace NuCrossPromotion::Interface {

/// The scene's hook for the house-ad display.
class CrossPromotionInterface : public Component, public CrossPromotion::CrossPromotionDisplay::IDelegate {
public:
    static void Describe(Fields<CrossPromotionInterface>& fields);

    Template GetPrefabCrossPromotionAmbient() const override { return m_prefabCrossPromotionAmbient; }
    Template GetPrefabCrossPromotionInterstitial() const override { return m_prefabCrossPromotionInterstitial; }
    Template GetPrefabCrossPromotionBanner() const override { return m_prefabCrossPromotionBanner; }

private:
    Template m_prefabCrossPromotionAmbient;
    Template m_prefabCrossPromotionInterstitial;
    Template m_prefabCrossPromotionBanner;
};

} // namespace NuCrossPromotion::Interface
