/*
 * Checks how the batch manager keeps session ids and open records, and which keys the finished
 * records carry. A record is opened, perhaps changed, and reaches the provider when it is closed
 * or when the session is flushed. A spy provider collects the resulting tables, so a test reads
 * them in the order of logging. The last two tests build schemas directly and need no open record.
 * Session ids are static in the manager, so they are shared beyond the fixture's own instance.
 */
#include "analytics/batch/AnalyticsManager.h"
#include "analytics/schemas/AdSchemas.h"
#include "analytics/schemas/GameOverStatsSchema.h"
#include "analytics/schemas/GameSchemas.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "platform/window/Screen.h"
#include "support/app/AppTest.h"

using namespace NuAnalytics;

namespace {

class SpyProvider : public BaseProvider {
public:
    explicit SpyProvider(JsonList& logged) : m_logged(logged) {}
    // The spy holds nothing back: a record is in the list as soon as it is logged.
    void FlushSession() override {}

private:
    void LogEventInternal(BaseSchema& schema) override { m_logged.emplace_back(schema.GetDataHastable()); }

    JsonList& m_logged;
};

class Records : public AppTest {
public:
    void SetUp() override {
        Boot();
        manager.RegisterProvider(std::make_unique<SpyProvider>(logged));
    }

    // Stands before the manager, whose spy refers to it, so that it is destroyed after the spy.
    JsonList logged;
    AnalyticsManager manager;
};

/// The record's name and its own keys, without those that every record carries.
std::string OwnPart(BaseSchema&& schema) {
    // The keys are removed from a local table. Their values include times and ids that differ from
    // run to run, so they could not be compared as text; that each removal succeeds proves the key
    // was there.
    JsonTable data = schema.GetDataHastable();
    for (const char* common :
         {"event_info_created", "event_info_timezone_offset", "app_session_id", "game_session_id", "game_info_id",
          "game_player_id", "app_install_id", "game_vendor_id", "event_info_submitted", "event_info_type"})
        EXPECT_TRUE(data.Remove(common)) << common;
    return schema.EventName() + Json(data).Dump();
}

} // namespace

// The rows share one session state, so their order counts. The first row's resume without a pause
// is let off as the one after start-up, but the same thing in the fifth row renews the id.
TEST_F(Records, RenewTheSessionIdAfterALongPauseOrAResumeWithoutOne) {
    const struct {
        const char* why;
        bool paused;
        int64_t away;
        bool renewed;
    } cases[] = {
        {"the resume that follows start-up", false, 0, false},
        {"a short pause", true, 1000, false},
        {"exactly two minutes", true, 120000, false},
        {"a millisecond more", true, 120001, true},
        {"two resumes in a row", false, 1, true},
        {"the clock went back", true, -5000, false},
    };
    AnalyticsManager::TryGenerateNewSessionID(false);
    for (const auto& test : cases) {
        const std::string before = AnalyticsManager::GetGameSessionID();
        // Time spent playing must not count as absence. If it did, the row with exactly 120000
        // would come to 121000 and renew the id.
        SkipTime(1000);
        if (test.paused)
            manager.DoOnApplicationPause(true);
        SkipTime(test.away);
        manager.DoOnApplicationPause(false);

        EXPECT_EQ(AnalyticsManager::GetGameSessionID() != before, test.renewed) << test.why;
        EXPECT_EQ(logged.back()["app_action_context"], Json("STARTED")) << test.why;
        // The record of the resume already carries the new id, so the id is renewed before the
        // record is made.
        EXPECT_EQ(logged.back()["game_session_id"], Json(AnalyticsManager::GetGameSessionID())) << test.why;
    }
}

TEST_F(Records, ThatAPauseClosedAreContinuedUnderTheSameJoinId) {
    manager.AddOpenEvent(std::make_shared<GameOverStatsSchema>("", 4, "", 0));
    // Logs the open record and closes it, as a pause does.
    manager.FlushSession();
    EXPECT_FALSE(manager.GetOpenEvent<GameOverStatsSchema>());
    // Nothing is open any more, so this starts a second record that takes over the join id of the
    // first. The duration is set on the second one alone.
    manager.GetOpenOrJoinEvent<GameOverStatsSchema>()->SetGameStageDuration(9);
    manager.CloseOpenEvent<GameOverStatsSchema>();
    // Closing again is harmless: the count below stays at two.
    manager.CloseOpenEvent<GameOverStatsSchema>();

    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0]["event_join_id"].AsString(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(logged[1]["event_join_id"], logged[0]["event_join_id"]);
    EXPECT_EQ(logged[1]["game_stage_duration"].AsLong(), 9);
}

TEST_F(Records, OpenedTwiceKeepTheFirstButRenewItsJoinId) {
    manager.AddOpenEvent(std::make_shared<GameOverStatsSchema>("", 1, "", 0));
    // A copy taken now, because the second opening changes the id in the record that stays open.
    const Json firstId = manager.GetOpenEvent<GameOverStatsSchema>()->GetDataHastable().Get("event_join_id");
    manager.AddOpenEvent(std::make_shared<GameOverStatsSchema>("", 2, "", 0));
    manager.FlushSession();

    ASSERT_EQ(logged.size(), 1u);
    // The record of level 2 is dropped, not queued; the open one keeps its level 1.
    EXPECT_EQ(logged[0]["game_level_value"], Json(1));
    EXPECT_NE(logged[0]["event_join_id"], firstId);
}

TEST_F(Records, WithKeysStandSideBySideAndNeedAJoinKeyForAJoinId) {
    // Two pop-ups of one type can be open at once, told apart by the returned keys.
    const int shop = manager.AddOpenEventWithKey(std::make_shared<PlayerPopupSchema>("Shop"));
    const int nameless = manager.AddOpenEventWithKey(std::make_shared<PlayerPopupSchema>());
    manager.GetOpenOrJoinEventWithKey<PlayerPopupSchema>(shop)->SetCloseType("back");
    // The key is right but the type is not, so nothing is closed and the shop pop-up stays open
    // until the flush.
    manager.CloseOpenEventWithKey<GameOverStatsSchema>(shop);
    manager.CloseOpenEventWithKey<PlayerPopupSchema>(nameless);
    manager.AddOpenEvent(std::make_shared<RewardAdOfferedSchema>());
    manager.FlushSession();

    // The order is the nameless pop-up, closed by hand, then the two from the flush: the record
    // without a key and after it the shop.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_TRUE(logged[0]["event_join_id"].IsNull());
    EXPECT_TRUE(logged[1]["event_join_id"].IsNull());
    // The shop pop-up is the one with a name to join by. The other two have none, and their join
    // id is null.
    EXPECT_TRUE(logged[2]["event_join_id"].IsString());
    EXPECT_EQ(logged[2]["app_action_context"], Json("back"));
}

TEST_F(Records, CarryTheKeysThatTheCollectionServiceExpects) {
    using Currency = CurrencyTransactionSchema::CurrencyType;
    // The currency's kind and name are merged into one value, soft_currency_gem, and spending is a
    // negative adjustment. The texts are compared whole, so the order of the keys matters too.
    EXPECT_EQ(OwnPart(CurrencyTransactionSchema(Currency::SOFT, "gem", -5, 7, "shop")),
              R"(currency_transaction{"game_currency_type":"soft_currency_gem","game_currency_adjustment":-5,)"
              R"("game_currency_balance":7,"game_currency_context":"shop"})");
    EXPECT_EQ(OwnPart(GameLevelProgressSchema(2, 1, GameLevelProgressSchema::ProgressState::FAIL)),
              R"(game_level_progress{"game_level_value":2,"game_stage_value":1,"game_stage_context":"fail"})");
    EXPECT_EQ(OwnPart(PlayerInteractionSchema("music", PlayerInteractionSchema::InteractionAction::NONE, 1)),
              R"(player_interaction{"app_action_context":"music","app_action_type":"NONE","app_action_value":1})");
    // No duration was set, so its key is absent, while the stage value of 0 is written.
    EXPECT_EQ(OwnPart(GameOverStatsSchema("", 3, "s", 0)),
              R"(game_over_stats{"game_stage_id":"s","game_level_value":3,"game_stage_value":0})");
    // Fields that the initialiser leaves unset do not show up in the record.
    EXPECT_EQ(OwnPart(AdImpressionEarlySchema({.currency = "USD", .publisherRevenue = 0.5})),
              R"(ad_impression_early{"app_ad_currency":"USD","app_ad_publisher_revenue":0.5})");
}

TEST_F(Records, OfANewPlayerTellAPhoneFromATablet) {
    Screen::SetSize(1080, 1920);
    // The diagonal of 1080 by 1920 is about 2203 pixels: 6.9 inches at 320 dots per inch, but 4.6
    // at 480. A density of 0 gives no size at all and counts as a phone.
    for (const auto& [dpi, type] :
         {std::pair(320.0f, "TABLET"), std::pair(480.0f, "MOBILE"), std::pair(0.0f, "MOBILE")}) {
        Screen::SetDpi(dpi);
        const Json record = PlayerCreatedSchema("", {"a", "b"}).GetDataHastable();
        EXPECT_EQ(record["game_device_type"], Json(type)) << dpi;
        // The segments are joined by a comma without a space.
        EXPECT_EQ(record["game_segment_id"], Json("a,b"));
        EXPECT_TRUE(record["game_device_country"].IsNull());
    }
}
