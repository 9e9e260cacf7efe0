/*
 * Buys products from the test catalogue and checks the coins, the item records, the events and the
 * analytics that follow. A purchase writes one ledger record for each granted item and then one
 * for the price, so the indexes of the stored records show what happened and in which order. Buy
 * collects the outcomes as text for comparison. The other tests cover odd catalogue entries,
 * callbacks that buy again or throw, and a start without a network that relies on what an earlier
 * run cached.
 */
#include "market/MarketEvents.h"
#include "market/MarketTest.h"
#include "platform/net/Reachability.h"
#include "support/Replacements.h"

using namespace NuMarket;
using Result = ProductManager::PurchaseResult;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Purchase : public MarketTest {
public:
    /// Adds the outcome to `results`, as "<product>:<result>".
    void Buy(const std::string& code, std::function<void()> then = {}) {
        // The extra callback runs before the outcome is recorded, so a purchase made inside it is
        // listed ahead of the one that started it. A failed lookup leaves product null, which
        // gives an empty name.
        Market().BuyProduct(Market().GetProductWithCode(code), [this, then](const auto& product, Result result) {
            if (then)
                then();
            results.push_back(fmt::format("{}:{}", product ? product->code : "", static_cast<int>(result)));
        });
    }

    std::vector<std::string> results;
};

// Works for any range of pointers to records with a code and keeps their order.
std::vector<std::string> Codes(const auto& records) {
    std::vector<std::string> codes;
    for (const auto& record : records)
        codes.push_back(record->code);
    return codes;
}

} // namespace

TEST_F(Purchase, GrantsThenDebitsAndNeedsTheWholePrice) {
    Start();
    AddCoins(149);
    Buy("club_set");
    // 250 + 149 = 399 is one coin short of the price of 400. A refused purchase must write
    // nothing, neither the items nor the debit.
    EXPECT_EQ(Stored(2), "");
    EXPECT_FALSE(Owns("sunset_board"));

    AddCoins(1);
    Buy("club_set");
    EXPECT_THAT(results, ElementsAre(":3", "club_set:1"));
    // The two gains took indexes 1 and 2, so the purchase starts at 3: two items, then the debit,
    // described by the product's name.
    EXPECT_EQ(Json::Parse(Stored(3))["objectKey"], Json("sunset_board"));
    EXPECT_EQ(Json::Parse(Stored(4))["objectKey"], Json("wave_medal"));
    EXPECT_EQ(Json::Parse(Stored(5))["description"], Json("Crest Club Set"));
    // Balance and ownership must read the same whether they come from waiting records or from the
    // back end's answer.
    for (const char* when : {"pending", "acknowledged"}) {
        EXPECT_EQ(Coins(), 0) << when;
        EXPECT_TRUE(Market().HasPurchasedProduct(Market().GetProductWithClientID("ClubSet"))) << when;
        Settle();
    }
    EXPECT_EQ(Stored(5), "");

    Pause();
    Resume();
    Settle();
    std::vector<std::string> reported;
    for (const Json& record : backend.AnalyticsRecords())
        if (const std::string type = record["event_info_type"].AsString();
            type == "game_item" || type == "currency_transaction")
            reported.push_back(type);
    // The two gains from AddCoins are not among these; the single currency entry follows the two
    // items.
    EXPECT_THAT(reported, ElementsAre("game_item", "game_item", "currency_transaction"));
}

TEST_F(Purchase, ReachesTheDiskWholeInOneSaveBeforeAnyUploadCarriesIt) {
    Start();
    // Watching starts after Start, so saves made while starting are not counted.
    Replacements saves(options.dataDirectory / "preferences.json");
    Buy("club_set_offer"); // whose board makes an upload due, as the first change of a run does
    EXPECT_EQ(saves.Take(), 1);
    EXPECT_NE(Stored(3), "");
    Settle();
    // Each holds for an empty list too, so the list must also be shown not to be empty. A repeated
    // upload is fine as long as it carries all three records.
    EXPECT_THAT(Uploaded(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(ElementsAre(1, 2, 3))))
        << "the board went out alone";
    EXPECT_EQ(Coins(), GIFT - 200);
}

TEST_F(Purchase, OfAnOddProductDoesNoHarm) {
    backend.Override(PRODUCTS, R"({"hits": {
        "product_club_set": {"costs": null},
        "product_club_set_offer": {"requires_store_receipt": true},
        "product_stickers": {"currencyCode": null, "side_effects": [{"quantity": 2}, {"quantity": 1, "related_code": "wave_medal"}]}}})");
    Start();
    for (const char* code : {"unknown", "club_set_offer", "club_set", "stickers"})
        Buy(code);
    // The unknown product fails with 3. The two club sets, one without costs and one that needs a
    // receipt, never call back, so they add no entry.
    EXPECT_THAT(results, ElementsAre(":3", "stickers:1"));
    // The grant that names no item is left out.
    EXPECT_EQ(Json::Parse(Stored(1))["objectKey"], Json("wave_medal"));
    EXPECT_EQ(Json::Parse(Stored(2))["amount"], Json(-50));
    // The product counts as purchased although one of its grants names no item; otherwise it could
    // never be owned.
    EXPECT_TRUE(Market().HasPurchasedProduct(Market().GetProductWithCode("stickers")));
    EXPECT_EQ(Coins(), GIFT - 50);
    Settle();
    EXPECT_EQ(Stored(2), "");
    EXPECT_TRUE(Market().HasPurchasedProduct(Market().GetProductWithCode("stickers")));
    EXPECT_THAT(UploadedIndexes(), ElementsAre(1, 2));

    Pause();
    Resume();
    Settle();
    std::vector<std::string> granted;
    for (const Json& record : backend.AnalyticsRecords())
        if (record["event_info_type"] == Json("game_item"))
            granted.push_back(record.Dump());
    // The nameless grant must not reach the analytics either.
    EXPECT_THAT(granted, ElementsAre(testing::HasSubstr("wave_medal")));
}

TEST_F(Purchase, SurvivesCallbacksAndListenersThatBuyOrThrow) {
    Start();
    Buy("stickers", [this] { Buy("stickers"); });
    EXPECT_THAT(results, ElementsAre("stickers:1", "stickers:1"));

    MarketEvents::CurrencyUpdated.Add(this, [] { throw std::runtime_error("listener"); });
    // The listener's exception passes through to the caller. The next purchase has to work all the
    // same, so nothing may stay locked.
    EXPECT_THROW(Buy("stickers"), std::runtime_error);
    MarketEvents::CurrencyUpdated.RemoveAll(this);

    results.clear();
    MarketEvents::CurrencyUpdated.Add(this, [this] { Buy("club_set_offer"); });
    Buy("stickers");
    // The purchase made by the listener reports no outcome at all, not even a failure.
    EXPECT_THAT(results, ElementsAre("stickers:1"));
    // Four stickers at 50 account for all the coins spent: the two nested ones, the one whose
    // listener threw and the last. The listener's offer cost nothing.
    EXPECT_EQ(Coins(), GIFT - 4 * 50);
}

TEST_F(Purchase, CataloguesAndHoldingsComeFromTheCacheWhileOffline) {
    backend.Override(PRODUCTS, R"({"hits": {"product_stickers": {"active": false}}})");
    InEarlierRun([this] {
        Boot();
        // Boot returns before the back end's answers have arrived, so a first run shows no coins
        // and no items until it settles.
        EXPECT_EQ(Coins(), 0);
        EXPECT_THAT(Legacy().GetInventoryItemsByRarity("common"), IsEmpty());
        Settle();
        Buy("club_set_offer");
        Settle();
    });
    // The earlier run's memory is gone and the network is off, so everything below has to come
    // from what was stored.
    Reachability::Force(false);
    int fetched = 0;
    MarketEvents::BankFetched.Add(this, [&] { ++fetched; });
    MarketEvents::InventoryFetched.Add(this, [&] { ++fetched; });
    Start();

    EXPECT_EQ(Coins(), GIFT - 200);
    EXPECT_TRUE(Owns("wave_medal"));
    EXPECT_FALSE(Owns("foam_sticker"));
    // The second argument decides whether inactive products are included: "stickers" was made
    // inactive above and is listed only with true.
    EXPECT_THAT(Codes(Legacy().GetAllShopProducts("sets", false)), ElementsAre("club_set"));
    EXPECT_THAT(Legacy().GetAllShopProducts("extras", false), IsEmpty());
    EXPECT_THAT(Codes(Legacy().GetAllShopProducts("extras", true)), ElementsAre("stickers"));
    EXPECT_THAT(Codes(Legacy().GetInventoryItemsByRarity("common")), ElementsAre("wave_medal", "foam_sticker"));
    EXPECT_THAT(Codes(Legacy().GetInventoryItemsByCategory("keepsakes")), ElementsAre("sunset_board", "wave_medal"));
    EXPECT_THAT(Legacy().GetInventoryItemsByCategory("unknown"), IsEmpty());
    const auto board = Legacy().GetInventoryItemWithClientID("SunsetBoard");
    ASSERT_TRUE(board);
    EXPECT_EQ(Legacy().GetInventoryCategoryCode(board->categoryID), "keepsakes");
    EXPECT_EQ(Legacy().GetInventoryItemGroupWithGroupID(board->groupId)->code, "club");
    EXPECT_EQ(Legacy().GetInventoryItemRarietyWithClientID("SunsetBoard")->code, "rare");

    EXPECT_EQ(fetched, 0);
    Reachability::Force(true);
    Settle();
    // The listeners were added before Start, so the 0 above shows that cached data raises neither
    // event. Coming back online fetches without a restart.
    EXPECT_EQ(fetched, 2);
}
