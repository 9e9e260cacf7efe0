/*
 * Plays a special offer through from the back end's JSON to the pop-up, the purchase and the saved
 * count of showings. EditOffer comes before Start, so that the launch meets the changed offer, and
 * a test that needs several launches wraps each one in InEarlierRun. Show then asks for the offer
 * at "home", and the coins, the goods owned and Showings tell what came of it.
 */
#include "core/facade/Nuvora.h"
#include "market/MarketTest.h"
#include "market/offers/SpecialOfferPopup.h"
#include "platform/net/Reachability.h"
#include "support/Pointer.h"

using NuCore::UI::PopUpBase;
using NuCore::Utils::TimeUtils;

namespace {

class SpecialOffer : public MarketTest {
public:
    /// Changes the back end's offer, which is first made due at once and without limit.
    void EditOffer(const std::string& patch = "{}") {
        JsonTable offer = Json::Parse(R"({"triggers": [{"condition_type": "boot_count", "value": 1}],
            "repeat_count": -1, "cooldown_boots": 0, "cooldown_timer": 0})")
                              .AsTable();
        const Json changes = Json::Parse(patch);
        // A key of the patch replaces the whole value, so {"triggers": []} leaves no trigger at
        // all, and a null is stored as null. Each call starts from the same base, so patches do
        // not add up.
        for (const auto& [key, value] : changes.AsTable())
            offer.Set(key, value);
        // fmt turns each doubled brace into a single one and puts the offer in place of the {} in
        // the middle.
        backend.Override(PRODUCTS,
                         fmt::format(R"({{"helper_objects": {{"offer_club_set": {}}}}})", Json(offer).Dump()));
    }

    static bool Show() { return Nuvora::TryToShowSpecialOfferAtLocation("home"); }
    static int Showings() { return Nuvora::GetInt("repeat_shown_count", 0, "offer_club_set"); }
};

} // namespace

TEST_F(SpecialOffer, ShowsFromTheThirdLaunchWithinItsRepeatsAndCoolDowns) {
    // No EditOffer here, so the offer's own rules apply. The hours are skipped before the launch,
    // on top of the two that a showing launch skips itself. The last launch waits longest and is
    // still refused, after three showings.
    const struct {
        int hoursLater;
        bool shows;
    } LAUNCHES[] = {{0, false}, {0, false}, {0, true}, {0, false}, {4, true}, {8, true}, {12, false}};
    for (const auto& launch : LAUNCHES) {
        InEarlierRun([&] {
            SkipTime(launch.hoursLater * int64_t{TimeUtils::HOUR});
            Start();
            EXPECT_EQ(Show(), launch.shows) << launch.hoursLater;
            if (launch.shows) {
                SkipTime(2 * TimeUtils::HOUR);
                EXPECT_FALSE(Show()) << "twice in one launch";
            }
        });
    }
}

TEST_F(SpecialOffer, IsBoughtOnceWithItsButtonAndNotOfferedAgain) {
    EditOffer();
    Start();
    AddCoins(1000);
    ASSERT_TRUE(Show());
    RunSeconds(1);
    EXPECT_EQ(TextOnScreen("Buy"), "Only 200");
    EXPECT_EQ(TextOnScreen("OldPrice/Price"), "400");
    // Taken while the pop-up is open; the handle turns false once the pop-up is gone, which is
    // checked below.
    const auto popUp = FindOnScreen("SpecialOfferPopup")->GetComponent<NuMarket::SpecialOfferPopup>();
    ASSERT_TRUE(Tap("Buy"));
    // A second press before the first has settled must not buy again: the price of 200 is taken
    // from the coins once.
    popUp->OnCTAPressed();
    Settle();

    EXPECT_FALSE(popUp);
    EXPECT_EQ(Coins(), GIFT + 1000 - 200);
    EXPECT_TRUE(Owns("sunset_board"));
    EXPECT_FALSE(Show());
}

TEST_F(SpecialOffer, StaysOpenWhenThePlayerIsShortOrOffline) {
    EditOffer(R"({"old_product_code": null})");
    Start();
    // Leaves 199 coins, one short of the price; the single coin added later makes exactly 200, so
    // that from then on only the missing network stands in the way.
    AddCoins(-51);
    const int others = PopUpBase::NumPopupsActive();
    ASSERT_TRUE(Show());
    // A refused call must not raise the count of showings.
    EXPECT_FALSE(Market().TryToShowSpecialOfferAtLocation("home", false));
    EXPECT_EQ(Showings(), 1);
    ASSERT_TRUE(Tap("Buy"));
    Settle();
    EXPECT_FALSE(FindOnScreen("OldPrice/Price"));
    EXPECT_EQ(PopUpBase::NumPopupsActive(), others + 1);

    AddCoins(1);
    Reachability::Force(false);
    ASSERT_TRUE(Tap("Buy"));
    EXPECT_TRUE(FindOnScreen("PopUpInfo"));
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(Show());
}

TEST_F(SpecialOffer, IsNotCountedWhenItsPopUpCannotOpen) {
    EditOffer();
    // The prefab no longer holds a pop-up, so opening fails, and a failed opening must not use up
    // one of the repeats.
    WriteAsset("Prefabs/Popups/SpecialOfferPopup.json", "{}");
    Start();
    EXPECT_FALSE(Show());
    EXPECT_EQ(Showings(), 0);
}

TEST_F(SpecialOffer, QualifiesByItsOwnRules) {
    // A repeat_count of 1 allows the first showing and one more, hence 2. A cool-down of one
    // session stops the second and third try, as all three fall in one launch. With
    // time_since_last_offer the first try passes because no offer came before it. An empty list of
    // locations allows any place, but an empty list of triggers allows nothing.
    const struct {
        const char* patch;
        int showings; // of three tries
    } CASES[] = {
        {R"({})", 3},
        {R"({"repeat_count": 1})", 2},
        {R"({"cooldown_sessions": 1})", 1},
        {R"({"locations": ["game_over"]})", 0},
        {R"({"locations": []})", 3},
        {R"({"image_url": "Missing.svg"})", 0},
        {R"({"image_url": null})", 3},
        {R"({"triggers": []})", 0},
        {R"({"triggers": [{"condition_type": "moon"}, {"condition_type": "boot_count"}]})", 0},
        {R"({"triggers": [{"condition_type": "boot_count"}, {"condition_type": "moon", "value": 9}]})", 3},
        {R"({"triggers": [{"condition_type": "boot_count"}, {"condition_type": "interstitials_watched", "value": 1}]})",
         0},
        {R"({"triggers": [{"condition_type": "time_since_last_offer", "value": 60000}]})", 1},
        {R"({"triggers": [{"condition_type": "time_since_install", "value": 1000}]})", 3},
        {R"({"triggers": [{"condition_type": "time_since_session_start", "value": 60000}]})", 0},
    };
    for (const auto& test : CASES) {
        EditOffer(test.patch);
        InEarlierRun([&] {
            Start();
            EXPECT_EQ(Show() + Show() + Show(), test.showings) << test.patch;
        });
        // Wipes the saved launches and showings, so that each case begins as a new player.
        remove_all(options.dataDirectory);
    }
}

// Unlike the board above, a product that can be used up may be bought again, so owning its goods
// does not stop the offer.
TEST_F(SpecialOffer, OfAConsumableProductOutlastsItsPurchase) {
    EditOffer(R"({"product_code": "stickers", "old_product_code": null})");
    Start();
    Market().BuyProduct(Market().GetProductWithCode("stickers"), {});
    ASSERT_TRUE(Owns("foam_sticker"));
    EXPECT_TRUE(Show());
}
