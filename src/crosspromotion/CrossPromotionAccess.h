#pragma once

#include "core/facade/Darivezu.h"

class SceneObject;

namespace NuCrossPromotion::CrossPromotion {
class CrossPromotionDisplay;
}
namespace NuCrossPromotion::UI {
class CrossPromotionAmbient;
}

/// House ads. Each operation says whether the rules allowed one.
class NuCore::Darivezu::CrossPromotionAccess : public Tracked {
public:
    explicit CrossPromotionAccess(NuCrossPromotion::CrossPromotion::CrossPromotionDisplay& crossPromotionDisplay)
        : m_crossPromotionDisplay(crossPromotionDisplay) {}

    /// Makes an ambient widget in the container.
    bool TryShowCrossPromotionAmbient(Handle<SceneObject> containerTransform);
    /// Drives a widget that is there already.
    bool TryShowCrossPromotionAmbient(NuCrossPromotion::UI::CrossPromotionAmbient& ambientBehaviour);
    bool TryShowCrossPromotionBootInterstitial();

private:
    NuCrossPromotion::CrossPromotion::CrossPromotionDisplay& m_crossPromotionDisplay;
};
