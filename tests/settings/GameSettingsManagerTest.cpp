/*
 * Follows the settings document that the running game uses, from the built-in one through the
 * cached copy to the one fetched from a local back end. Each test sets what the back end serves,
 * boots, lets requests finish, and tells the documents apart by their abGroup. Reading the
 * settings matters too, because a read is what starts a new fetch once the last answer is old
 * enough.
 */
#include "settings/GameSettingsManager.h"
#include "core/facade/Nuvora.h"
#include "gameplay/prizes/PrizeManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/rewards/ProgressRewardManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/RaceSettings.h"
#include "support/Pointer.h"
#include "support/app/OnlineAppTest.h"

using NuGameSettings::GameSettingsEvents;
using namespace testing;

namespace {

constexpr const char* PATH = "games-settings";
constexpr int64_t REFETCH_AFTER = NuGameSettings::GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY;

class SettingsManager : public OnlineAppTest {
public:
    // The listener and the first patch are in place before any boot, so the first fetch finds
    // "first" and its event is recorded.
    SettingsManager() {
        GameSettingsEvents::GameSettingsUpdated.Add(this, [this] { updateTimes.push_back(Time::UnixMilliseconds()); });
        Serve(R"({"abGroup": "first"})");
    }

    // Each call replaces the earlier patch as a whole, so keys set by the last one do not carry
    // over.
    void Serve(const std::string& patch) { backend.Override("Configs/GameSettings", patch); }
    // More than a plain read: when the document is due for renewal this also starts the fetch,
    // which is why some tests call it and drop the result.
    static std::string Group() { return Nuvora::GetGameSettings()->abGroup; }

    // Expects a patch with the group "first". A failed assertion here leaves only this helper, and
    // the calling test goes on.
    void BootAndFetch() {
        Boot();
        Settle();
        ASSERT_EQ(Group(), "first");
    }

    // One entry per update event, in driven wall-clock time. The refetch tests count the age of
    // the answer from these.
    std::vector<int64_t> updateTimes;
};

} // namespace

TEST_F(SettingsManager, ServesTheBuiltInDocumentUntilANewPlayerHasFetchedOne) {
    Boot();
    EXPECT_EQ(Group(), "default");
    EXPECT_TRUE(Nuvora::GetGameSettings()->crestRiderSettings);

    ASSERT_TRUE(RunUntil([] { return Group() == "first"; }));
    Settle();
    // The wait above reads the group again and again, yet that leads to no second request.
    EXPECT_EQ(updateTimes.size(), 1u);
    EXPECT_EQ(backend.Requests(PATH).size(), 1u);
}

TEST_F(SettingsManager, AsksAgainOnlyOnAReadMoreThanTenMinutesAfterTheAnswer) {
    BootAndFetch();
    Serve(R"({"abGroup": "second"})");

    // At exactly the limit the document still counts as fresh. One millisecond more, below, makes
    // it due.
    Time::DriveWallClock(updateTimes.at(0) + REFETCH_AFTER);
    Group();
    Settle();
    EXPECT_EQ(backend.Requests(PATH).size(), 1u);

    Time::DriveWallClock(updateTimes.at(0) + REFETCH_AFTER + 1);
    // The read that starts the fetch still returns the old document; the new one shows once the
    // answer is in.
    EXPECT_EQ(Group(), "first");
    Settle();
    EXPECT_EQ(Group(), "second");
    EXPECT_EQ(updateTimes.size(), 2u);
}

TEST_F(SettingsManager, StartsFromTheCachedCopyWithoutAnEventWhileTheBackEndIsDown) {
    // The earlier run leaves its document in storage. Its own event is not in this run's list, so
    // an entry there could come only from the boot below.
    InEarlierRun([this] { BootAndFetch(); });
    backend.Stop();
    Boot();
    EXPECT_EQ(Group(), "first");
    Settle();
    EXPECT_TRUE(updateTimes.empty());

    backend.Start();
    // The wait itself reads no settings, and the event arrives all the same.
    EXPECT_TRUE(RunUntil([this] { return updateTimes.size() == 1; }));
}

TEST_F(SettingsManager, KeepsItsDocumentAfterABadAnswerAndAsksAgainAtTheNextRead) {
    // Text stands where a number belongs. The answer is refused as a whole, so even its valid
    // abGroup is not taken over.
    Serve(R"({"abGroup": "broken", "gameplaySettings": {"loopXLevels": "many"}})");
    Boot();
    Settle();
    EXPECT_FALSE(backend.Requests(PATH).empty());
    EXPECT_EQ(Group(), "default");
    EXPECT_TRUE(updateTimes.empty());

    Serve(R"({"abGroup": "second"})");
    // Three seconds is far below the refetch delay, so this passes only if a refused answer does
    // not start that delay.
    EXPECT_TRUE(RunUntil([] { return Group() == "second"; }, 3));
}

TEST_F(SettingsManager, KeepsItsDocumentWhenTheAnswerIsAnotherGames) {
    BootAndFetch();
    Serve(R"({"abGroup": "foreign", "gameID": "other"})");
    SkipTime(2 * REFETCH_AFTER);
    Group();
    Settle();
    EXPECT_EQ(Group(), "first");
    // The event fires for this answer too, although the document stays the same, so an event does
    // not prove a change.
    EXPECT_EQ(updateTimes.size(), 2u);
}

TEST_F(SettingsManager, SurvivesARestartOnACachedDocumentThatLacksTheRace) {
    // A null in the patch removes the key, so the cached document has none of these three blocks.
    Serve(R"({"abGroup": "first", "crestRiderSettings": null, "upgradeSettings": null, "adSettings": null})");
    InEarlierRun([this] { BootAndFetch(); });
    backend.Stop();
    Boot();

    const auto settings = Nuvora::GetGameSettings();
    EXPECT_EQ(settings->abGroup, "first");
    // Ad settings are optional and stay absent, while the race and upgrade blocks are filled in
    // from the built-in document.
    EXPECT_FALSE(settings->adSettings);
    ASSERT_TRUE(settings->crestRiderSettings && settings->upgradeSettings);
    EXPECT_GT(settings->crestRiderSettings->foamSettings->foamRegenRate, 0);
}

TEST_F(SettingsManager, GivesAnUpgradeThatCameWithoutItsTextsThoseOfTheBuiltInOne) {
    Serve(R"({"abGroup": "first", "upgradeSettings": {"foamUpgradeSettings":
        {"upgradeName": null, "costFormat": null, "benefitFormat": null}}})");
    InEarlierRun([this] {
        BootAndFetch();
        NuGameplay::GameProgressManager::Instance()->OverrideLevel(1);
    });
    BootGame();
    // Asserted, because the lookups below dereference what they find on the screen.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Foam/Price/Cost")); }, 10));
    // Shows that the fetched document is in use, so the texts below were added to it.
    ASSERT_EQ(Group(), "first");
    const auto text = [](std::string_view path) { return FindOnScreen(path)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(text("Foam/Name"), "FOAM");
    EXPECT_EQ(text("Foam/Price/Cost"), "$160");
    EXPECT_EQ(text("Foam/Value"), "100 L");
}

namespace {

struct LeftOut {
    const char* name;
    const char* patch;
    bool progressReward;
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// made of letters, digits or underscores.
void PrintTo(const LeftOut& leftOut, std::ostream* stream) {
    *stream << leftOut.name;
}

struct FeatureLeftOut : SettingsManager, WithParamInterface<LeftOut> {};

} // namespace

TEST_P(FeatureLeftOut, IsOffWhileTheLoopAndTheCosmeticOrderComeFromTheBuiltInDocument) {
    Serve(GetParam().patch);
    BootAndFetch();
    const auto& gameplay = *Nuvora::GetGameSettings()->gameplaySettings;
    EXPECT_FALSE(NuGameplay::PrizeManager::IsEnabled());
    EXPECT_EQ(ProgressRewardManager::IsEnabled(), GetParam().progressReward);
    EXPECT_EQ(gameplay.loopXLevels, 8);
    EXPECT_THAT(gameplay.cosmeticSettings->cosmeticUnlockOrder, Contains("duck"));
}

// The cases remove ever smaller parts: the whole gameplay block, the prize box, then just its two
// orders. Progress rewards go only with the whole block, hence the single false.
INSTANTIATE_TEST_SUITE_P(
    , FeatureLeftOut,
    Values(LeftOut{"NoGameplayBlock", R"({"abGroup": "first", "gameplaySettings": null})", false},
           LeftOut{"NoPrizeBox", R"({"abGroup": "first", "gameplaySettings": {"prizeBoxSettings": null}})", true},
           LeftOut{"NoPrizes", R"({"abGroup": "first", "gameplaySettings": {"prizeBoxSettings":
               {"prizeOrder": null, "cosmeticUnlockOrder": null}}})",
                   true}),
    PrintToStringParamName());
