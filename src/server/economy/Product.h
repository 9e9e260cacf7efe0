#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// Something that can be bought.
struct Product : ServerObjectDocument {
    struct Cost : ServerObjectBase {
        int value = 0;
        std::string relatedObjectType;
        std::string relatedCode; ///< The currency.
        std::string id;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// One thing that a purchase grants.
    struct SideEffect : ServerObjectBase {
        int quantity = 0;
        std::string relatedObjectType;
        std::string relatedCode; ///< The item.
        std::string relatedObjectID;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    struct ExtraData : ServerObjectBase {
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        int costChallengeCount = 0;
        int costPointCount = 0;
        int costStarCount = 0;
        int rewardVideoRequirement = 0;
        int levelUnlockRequirement = 0;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    struct Descriptions : ServerObjectBase {
        std::string description1, description2, description3, description4;
        std::string bannerText1, bannerText2;
        std::string rosetteText1, rosetteText2;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::string clientID;              ///< The game's own name for it.
    bool requiresStoreReceipt = false; ///< Sold for real money, which this game never takes.
    bool consumable = false;           ///< Can be bought again.
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    std::string currencyCode;
    std::string priceCountry;
    std::string description, description2, description3;
    std::string category; ///< The `objectID` of its ProductCategory.
    std::string subcategory;
    std::string productType;
    int order = 0;
    std::vector<std::shared_ptr<Cost>> costs; ///< The first is the price.
    std::vector<std::shared_ptr<SideEffect>> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    bool showInShop = false;

    /// The price as the player reads it, and as a number. The market fills both when it takes in the catalogue, and the
    /// cache file keeps them for the launches before it does again.
    std::string localizedPrice;
    double price = 0;

    void AddMappings(ServerObjectMappings& keys) const override;
};

struct ProductCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings(ServerObjectMappings& keys) const override;
};

using Products = std::vector<std::shared_ptr<Product>>;

namespace ProductExtensions {

/// The price; -1 for a product without costs.
int GetCost(const Product& product);
/// The currency of the price; empty for a product without costs.
std::string GetCostCurrency(const Product& product);
/// The codes of the items that it grants, in order, an empty one for a grant that names none.
std::vector<std::string> GetInventoryItemCodes(const Product& product);
/// How much it grants under that code.
int GetCurrencyQuantity(const Product& product, const std::string& currencyCode);

} // namespace ProductExtensions

} // namespace NuServer
