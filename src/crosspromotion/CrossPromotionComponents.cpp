/*
 * Connects the house-ad components with scene content: Describe pairs field names with the
 * interface's template members, and the registration function makes the component types known.
 */
#include "crosspromotion/CrossPromotionInterface.h"
#include "crosspromotion/views/CrossPromotionAmbient.h"
#include "crosspromotion/views/CrossPromotionBanner.h"
#include "crosspromotion/views/CrossPromotionInterstitialPopup.h"
#include "platform/content/ComponentTypes.h"

using NuCrossPromotion::Interface::CrossPromotionInterface;

// The strings are independent of the member names, so renaming a member must leave its string
// alone.
void CrossPromotionInterface::Describe(Fields<CrossPromotionInterface>& fields) {
    fields.Add("prefabCrossPromotionAmbient", &CrossPromotionInterface::m_prefabCrossPromotionAmbient)
        .Add("prefabCrossPromotionInterstitial", &CrossPromotionInterface::m_prefabCrossPromotionInterstitial)
        .Add("prefabCrossPromotionBanner", &CrossPromotionInterface::m_prefabCrossPromotionBanner);
}

void RegisterCrossPromotionComponents() {
    using namespace NuCrossPromotion::UI;
    // CrossPromotion is here the type from the UI namespace, not the namespace of that name.
    ComponentTypes::Register<CrossPromotionInterface, CrossPromotion, CrossPromotionAmbient, CrossPromotionBanner,
                             CrossPromotionInterstitialPopup>();
}
