/*
 * Checks the money bank, the named resources and the saved place in the levels, on the framework
 * and meta managers without a race. Changes go in through the managers and are read back from
 * them, from widgets or from the stored preferences. Where saving matters, values are seeded
 * before the boot or left behind by an earlier run.
 */
#include "gameplay/MetaTest.h"
#include "gameplay/bank/ResourcesManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/storage/Preferences.h"

namespace {

using namespace NuGameplay;
using Banking = MetaTest;

// A refused purchase takes nothing, so the full 10 can still be spent afterwards. Adding 5 to
// INT64_MAX - 1 stops at the maximum.
TEST_F(Banking, RefusesWhatItCannotCoverAndNeverWraps) {
    BootMeta();
    Bank().AddMoney(10, "test");
    EXPECT_FALSE(Bank().Purchase(11));
    EXPECT_TRUE(Bank().Purchase(10));
    Bank().OverrideMoney(INT64_MAX - 1);
    Bank().AddMoney(5, std::nullopt);
    EXPECT_EQ(Bank().Money(), INT64_MAX);
}

TEST_F(Banking, TheCoinWidgetCountsInShrinkingSteps) {
    BootMeta();
    Show(R"({"template": "UI/Widgets/CoinWidget", "components": {"CoinWidget": {"localised": false}}})");
    RunFrames();
    // A negative amount is taken as it is, and the balance goes below zero.
    Bank().AddMoney(-10, "test");
    std::vector<std::string> shown;
    // Reads the text before it runs a frame, so the starting "0" is among the samples.
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        shown.push_back(TextOnScreen("Amount"));
    // Folds frames that showed the same text, leaving the order of the values but not how long
    // each one stood.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, testing::ElementsAre("0", "-2", "-4", "-5", "-6", "-7", "-8", "-9", "-10"));
}

// Amounts are stored as text under "Resource_" and the name, and text that is no number counts as
// 0. Registering a name twice, or adding to one never registered, throws.
TEST_F(Banking, ResourcesLiveInThePreferencesAndMustBeRegistered) {
    SeedPreferences({{"Resource_gems", "1500"}, {"Resource_junk", "abc"}});
    BootMeta();
    ResourcesManager& resources = *ResourcesManager::Instance();
    resources.RegisterResource("gems");
    resources.RegisterResource("junk");
    EXPECT_EQ(resources.GetResource("junk"), 0);
    EXPECT_ANY_THROW(resources.RegisterResource("gems"));
    EXPECT_ANY_THROW(resources.Add("wood", 1));

    Show(
        R"({"name": "Gems", "components": {"Text": {}, "ResourcesWidget": {"resource": "gems", "currentValue": "."}}})");
    EXPECT_TRUE(resources.Purchase("gems", 200));
    resources.Add("junk", 7);
    RunSeconds(2);
    // The widget groups the thousands, while the stored text stays plain: 1500 - 200 is "1,300"
    // here and "1300" below.
    EXPECT_EQ(TextOnScreen("Gems"), "1,300");
    EXPECT_EQ(Preferences::GetString("Resource_gems"), "1300");
}

TEST_F(MetaTest, TheLastStageEndsALevelAndThePlaceIsSaved) {
    InEarlierRun([&] {
        BootMeta();
        GameProgressManager& progress = *GameProgressManager::Instance();
        EXPECT_FALSE(progress.CompleteStage(2, 0));
        // A failed stage does not throw away the one already won, so the next win is the second of
        // two and ends the level.
        progress.FailStage(0);
        EXPECT_TRUE(progress.CompleteStage(2, 0));
        // With a stage count of 0 the level does not end, but the stage still moves on, which is
        // the stage 1 read after the restart.
        EXPECT_FALSE(progress.CompleteStage(0, 0));
    });
    BootMeta();
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 1);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 1);
}

} // namespace
