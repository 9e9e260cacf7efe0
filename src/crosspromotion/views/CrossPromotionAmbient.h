#pragma once

#include "crosspromotion/views/CrossPromotion.h"

namespace NuCrossPromotion::UI {

/// A widget in a menu that plays its location's ads one after another for as long as it is enabled.
class CrossPromotionAmbient : public Component {
public:
    static void Describe(Fields<CrossPromotionAmbient>& fields);

    void Init(Location location, std::string analyticsLocation,
              std::vector<CrossPromotion::VisualDependency> visualDependencies);
    void PressedButton();

private:
    void OnEnable() override;
    void OnStart() override;
    void StartUp();

    Handle<CrossPromotion> m_crossPromotion;
    Location m_crossPromoLocation;
    std::string m_analyticsLocation;
    bool m_started = false;
    std::vector<CrossPromotion::VisualDependency> m_visualDependencies;
};

} // namespace NuCrossPromotion::UI
