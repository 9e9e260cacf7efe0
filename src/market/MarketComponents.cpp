/*
 * Registers the economy's scene hook and its special-offer pop-up as component types.
 */
#include "market/MarketInterface.h"
#include "market/offers/SpecialOfferPopup.h"
#include "platform/content/ComponentTypes.h"

void RegisterMarketComponents() {
    ComponentTypes::Register<NuMarket::MarketInterface>();
    ComponentTypes::Register<NuMarket::SpecialOfferPopup>();
}
