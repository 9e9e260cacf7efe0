#pragma once

#include "core/ui/PopUpBase.h"
#include "market/ProductManager.h"
#include "server/economy/ProductSpecialOffer.h"

class Image;
class Text;

namespace NuMarket {

/// Presents one special offer and sells its product.
class SpecialOfferPopup : public NuCore::UI::PopUpBase {
public:
    static void Describe(Fields<SpecialOfferPopup>& fields);

    /// Records the showing and fills in the texts. Without a texture the template's picture stays.
    void Initialise(std::shared_ptr<NuServer::ProductSpecialOffer> specialOffer, std::shared_ptr<Texture> texture);
    /// The buy button's action. Only a purchase that succeeds closes the pop-up.
    void OnCTAPressed();

private:
    void ShowPrices();
    void ProductPurchased(ProductManager::PurchaseResult result);

    Handle<Text> m_titleText;
    Handle<Text> m_subtitleText;
    Handle<Text> m_bodyText;
    Handle<Text> m_offerText;           ///< The former price.
    Handle<Text> m_offerDescriptorText; ///< The words beside it.
    Handle<Text> m_cbaButtonText;
    Handle<Image> m_mainImage;
    std::shared_ptr<NuServer::ProductSpecialOffer> m_specialOffer;
};

} // namespace NuMarket
