/*
 * Plays a won and a lost attempt through the analytics handler and compares the records that reach
 * the backend. Level and deaths come from seeded save data, while restarts and turbo are counted
 * by the handler itself and belong to one attempt.
 */
#include "game/glue/ProjectAnalyticsHandler.h"
#include "support/app/OnlineAppTest.h"

namespace {

using LevelAnalytics = OnlineAppTest;
using Handler = ProjectAnalyticsHandler;

TEST_F(LevelAnalytics, EachAttemptIsOneRecordWithCountsOfItsOwn) {
    SeedPreferences({{"BUCKET_GAMEPLAYSUBMODULE", R"({"progress_manager_level": 1})"},
                     {"BUCKET_GAMEPLAY", R"({"number_deaths": 3})"}});
    BootGame();
    Settle();
    // Counted before the level is started, and SendLevelStarted keeps these counts, so they show
    // up in the first record.
    Handler::IncreasNumTimesRestarted();
    Handler::IncreasNumTimesRestarted();
    Handler::UseTurbo();
    for (const bool won : {true, false}) {
        Handler::SendLevelStarted();
        Handler::SendLevelCompleteEvent(won);
        Handler::CloseStageOverEvent(won ? Handler::RewardChoice::COLLECT : Handler::RewardChoice::REMATCH);
    }
    // Pausing, resuming and settling get the records to the backend before they are read.
    Pause();
    Resume();
    Settle();

    JsonList attempts;
    for (const Json& record : backend.AnalyticsRecords())
        if (record["event_info_type"] == Json("game_over_stats"))
            attempts.emplace_back(JsonList{record["game_level_value"], record["game_stage_outcome"],
                                           record["game_stage_reward_type"], record["game_stage_player_object_count"],
                                           record["game_stage_player_object_health"],
                                           record["game_stage_reward_used"]});
    // Two restarts and the turbo appear in the first record and are back to 0 and false in the
    // second. The 3 deaths come from the save and stay in both. A rematch leaves the reward type
    // empty.
    EXPECT_EQ(Json(attempts).Dump(), R"([[1,"success","accept",2,3,true],[1,"failed","",0,3,false]])");
}

} // namespace
