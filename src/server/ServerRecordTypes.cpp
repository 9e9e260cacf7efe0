/*
 * Ties the back end's type strings to the framework's record classes in the object factory.
 * Server::Initialise calls it after the delegate has registered the project's own types and before
 * the cache is loaded.
 */
#include "server/ServerRecordTypes.h"

#include "server/economy/InventoryRecords.h"
#include "server/economy/PartialOnlineData.h"
#include "server/economy/Product.h"
#include "server/economy/ProductSpecialOffer.h"
#include "server/player/Player.h"
#include "server/records/CrossPromotionRecords.h"
#include "server/records/GDPRConsentRecord.h"
#include "server/records/ServerObjectFactory.h"
#include "settings/GameSettings.h"

namespace NuServer {

void RegisterFrameworkRecords() {
    ServerObjectFactory::RegisterType<Player>("player");
    ServerObjectFactory::RegisterType<NuGameSettings::GameSettings>("game");
    ServerObjectFactory::RegisterType<Product>("product");
    ServerObjectFactory::RegisterType<Bank>("bank");
    ServerObjectFactory::RegisterType<Currency>("currency");
    ServerObjectFactory::RegisterType<ProductCategory>("product_category");
    ServerObjectFactory::RegisterType<InventoryItem>("inventory_item");
    // This string and "bank" also stand in OBJECT_TYPES_TO_KEEP_IN_CACHE in Server.cpp, so a
    // change to either has to be made in both places.
    ServerObjectFactory::RegisterType<Inventory>("base_inventory");
    ServerObjectFactory::RegisterType<InventoryGroup>("inventory_group");
    // The strings follow the back end and not the class names: here the string has "item" and the
    // class does not.
    ServerObjectFactory::RegisterType<InventoryCategory>("inventory_item_category");
    ServerObjectFactory::RegisterType<PurchaseRule>("purchase_rule");
    ServerObjectFactory::RegisterType<ItemRarity>("item_rarity");
    ServerObjectFactory::RegisterType<MutationHistoryData>("mutation_history_data");
    ServerObjectFactory::RegisterType<ProductSpecialOffer>("product_special_offer");
    ServerObjectFactory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    ServerObjectFactory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

} // namespace NuServer
