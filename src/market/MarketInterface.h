/*
 * Exposes the pop-up template as a scene field and hands it out through the delegate interface, so
 * the economy need not know the component that holds it.
 */
#pragma once

#include "market/MarketDelegate.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace NuMarket {

/// The economy's scene hook.
class MarketInterface : public Component, public MarketDelegate {
public:
    static void Describe(Fields<MarketInterface>& fields) {
        fields.Add("specialOfferTemplate", &MarketInterface::m_specialOfferTemplate);
    }

    Template GetSpecialOfferTemplate() const override { return m_specialOfferTemplate; }

private:
    Template m_specialOfferTemplate;
};

} // namespace NuMarket
