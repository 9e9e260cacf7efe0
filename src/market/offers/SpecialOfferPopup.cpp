#include "market/offers/SpecialOfferPopup.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "market/MarketAccess.h"
#include "market/offers/OfferHistory.h"
#include "platform/content/Fields.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuMarket {

using PurchaseResult = ProductManager::PurchaseResult;

void SpecialOfferPopup::Describe(Fields<SpecialOfferPopup>& fields) {
    fields.Base<PopUpBase>()
        .Add("titleText", &SpecialOfferPopup::m_titleText)
        .Add("subtitleText", &SpecialOfferPopup::m_subtitleText)
        .Add("bodyText", &SpecialOfferPopup::m_bodyText)
        .Add("offerText", &SpecialOfferPopup::m_offerText)
        .Add("offerDescriptorText", &SpecialOfferPopup::m_offerDescriptorText)
        .Add("cbaButtonText", &SpecialOfferPopup::m_cbaButtonText)
        .Add("mainImage", &SpecialOfferPopup::m_mainImage)
        .Action("OnCTAPressed", &SpecialOfferPopup::OnCTAPressed);
}

void SpecialOfferPopup::Initialise(std::shared_ptr<NuServer::ProductSpecialOffer> specialOffer,
                                   std::shared_ptr<Texture> texture) {
    OfferHistory::RecordShowing(*specialOffer);
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::SPECIAL_OFFER_POPUP, NuAnalytics::Params::PRODUCT_ID,
                                     specialOffer->productCode);
    CreateSchema();
    m_specialOffer = std::move(specialOffer);

    m_titleText->SetText(m_specialOffer->title);
    m_subtitleText->SetText(m_specialOffer->subtitle);
    m_bodyText->SetText(m_specialOffer->body);
    ShowPrices();
    if (texture)
        m_mainImage->SetPicture(std::move(texture));
}

void SpecialOfferPopup::ShowPrices() {
    const auto market = Darivezu::Market();
    if (m_specialOffer->oldProductCode.empty()) {
        m_offerText->Object().SetActive(false);
        m_offerDescriptorText->Object().SetActive(false);
    } else if (const auto oldProduct = market->GetProductWithCode(m_specialOffer->oldProductCode)) {
        m_offerText->SetText(oldProduct->localizedPrice);
        m_offerDescriptorText->SetText(m_specialOffer->previousPricingDescriptor);
    }
    if (const auto product = market->GetProductWithCode(m_specialOffer->productCode))
        m_cbaButtonText->SetText(m_specialOffer->currentPricingDescriptor + " " + product->localizedPrice);
}

void SpecialOfferPopup::OnCTAPressed() {
    // A second press during the outro would buy the product again.
    if (IsClosing() || !m_specialOffer)
        return;
    Darivezu::Audio()->PlayButtonSound();
    if (const auto schema = GetSchema())
        schema->SetCloseType("Purchase");
    if (!Reachability::IsOnline())
        return Darivezu::Core()->ShowPopUpInfo();
    const auto market = Darivezu::Market();
    market->BuyProduct(market->GetProductWithCode(m_specialOffer->productCode),
                       Guard(this, [this](const auto&, PurchaseResult result) { ProductPurchased(result); }));
}

void SpecialOfferPopup::ProductPurchased(PurchaseResult result) {
    if (result == PurchaseResult::SUCCESS)
        Close();
}

} // namespace NuMarket
