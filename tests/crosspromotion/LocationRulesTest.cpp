/*
 * Checks the rules by which a location decides whether it may show an ad and which one is next.
 * Launch builds a location from a settings text, and state saved under its name carries over to
 * the next location of that name, which is how a test plays several runs within one process.
 * Expected patterns hold one letter for each question asked, Y for a show and a dash for a
 * refusal.
 */
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "crosspromotion/CrossPromotionLocation.h"
#include "support/app/AppTest.h"

#include <climits>

using namespace NuCrossPromotion::CrossPromotion;

namespace {

class LocationRulesTest : public AppTest {
protected:
    LocationRulesTest() { Boot(); }

    /// The location as a new run would make it; those of one name share their saved values.
    CrossPromotionLocation Launch(const std::string& name, const char* settings, int adCount = 3) {
        const auto info = std::make_shared<NuServer::CrossPromotionLocationInfo>();
        info->showAds = info->dailyReset = true;
        info->customSettings = Json::Parse(settings).AsTable();
        CrossPromotionLocation location(name, info, {}, cache);
        for (int i = 0; i < adCount; ++i)
            location.AddAd(std::make_shared<NuServer::CrossPromotionAd>());
        // Init comes after the ads, because a saved position counts only for an unchanged list.
        location.Init();
        return location;
    }

    CrossPromotionCache cache;
};

TEST_F(LocationRulesTest, BootsAreCountedOnceARun) {
    // With two boots before the first and one between, launches 1 and 2 are refused, 3 shows, 4 is
    // refused and 5 shows. A number given as text is no valid setting and refuses them all.
    const std::pair<const char*, std::string> cases[] = {
        {"{}", "YYYYYY"},
        {R"({"bootsBeforeFirst": 2, "bootsBetween": 1})", "--Y-Y-"},
        {R"({"bootsBetween": 2})", "Y--Y--"},
        {R"({"bootsBetween": "2"})", "------"},
    };
    for (const auto& [settings, expected] : cases) {
        std::string shows;
        while (shows.size() < expected.size()) {
            // The settings text doubles as the name, so that the cases do not share their saved
            // counters.
            CrossPromotionLocation location = Launch(settings, settings);
            // The answer is dropped on purpose: asking twice in one run must not count as two
            // boots.
            location.CanShow_BootsBetween();
            shows += location.CanShow_BootsBetween() ? 'Y' : '-';
        }
        EXPECT_EQ(shows, expected) << settings;
    }
}

TEST_F(LocationRulesTest, OtherAdsAreCountedBetweenShows) {
    // In the last case the first show is free, the second waits for the session's minimum of three
    // other ads, and from then on one ad between is enough.
    const std::pair<const char*, std::string> cases[] = {
        {"{}", "YYYYYYY"},
        {R"({"adsBeforeFirst": 1, "adsBetween": 2})", "-Y--Y--"},
        {R"({"adsBetween": 1, "minimumAdsBeforePerSession": 3})", "Y---Y-Y"},
    };
    for (const auto& [settings, expected] : cases) {
        CrossPromotionLocation location = Launch(settings, settings);
        std::string shows;
        while (shows.size() < expected.size()) {
            // A yes also starts the count anew, so asking is not free of effects.
            shows += location.CanShow_AdsBetween() ? 'Y' : '-';
            if (shows.back() == '-')
                location.IncreaseAdsBetweenCounter();
        }
        EXPECT_EQ(shows, expected) << settings;
    }
}

TEST_F(LocationRulesTest, ThePositionLastsUntilTheListOrTheDayChanges) {
    Launch("Place", "{}").BumpIndex();
    EXPECT_EQ(Launch("Place", "{}").BumpIndex(), 2);
    EXPECT_EQ(Launch("Place", "{}").BumpIndex(), 3);
    // Three bumps moved the position to 3, past the last of three ads, and without loopList
    // nothing is left to show.
    EXPECT_FALSE(Launch("Place", "{}").CanShow());
    EXPECT_EQ(Launch("Place", R"({"loopList": true})").BumpIndex(), 1);
    EXPECT_EQ(Launch("Place", "{}", 4).BumpIndex(), 1);
    SkipTime(2 * NuCore::Utils::TimeUtils::DAY);
    EXPECT_EQ(Launch("Place", "{}", 4).Index(), 0);
}

TEST_F(LocationRulesTest, ASavedPositionOrCountOutOfRangeStaysInIt) {
    Launch("Place", "{}");
    Nuvora::SetInt("CrossPromotionLocIndex", -1, "Place");
    CrossPromotionLocation place = Launch("Place", "{}");
    EXPECT_EQ(place.Index(), 0);
    EXPECT_TRUE(place.CanShow());

    Nuvora::SetInt("banner_counter", INT_MAX, "Place");
    // One more would overflow an int, so the counter has to stay at its maximum.
    place.IncreaseAdsBetweenCounter();
    EXPECT_EQ(Nuvora::GetInt("banner_counter", 0, "Place"), INT_MAX);
    EXPECT_TRUE(place.CanShow_AdsBetween());
}

TEST_F(LocationRulesTest, AWrongSettingOrAnEarlyMomentShowsNothing) {
    // A number where a boolean belongs refuses the ad instead of being read as true.
    EXPECT_FALSE(Launch("Wrong", R"({"loopList": 1})").CanShow());
    EXPECT_TRUE(Launch("Place", "{}").CanShow());

    const CrossPromotionLocation late = Launch("Late", R"({"timeBefore": 1000})");
    EXPECT_FALSE(late.CanShow_TimeBefore());
    RunSeconds(1);
    EXPECT_TRUE(late.CanShow_TimeBefore());
}

} // namespace
