/*
 * Checks settings documents as plain data, without booting the game. Some tests load the built-in
 * document, others parse short JSON texts, and they look at which values survive parsing, which
 * block of a platform pair is chosen, which of two documents is newer, and what is borrowed from
 * the built-in document. Blocks are held by pointer, so a test can tell an absent block from one
 * with default values, and a borrowed block from an equal one.
 */
#include "platform/storage/Resources.h"
#include "settings/GameSettingsScriptable.h"
#include "settings/RequiredBlocks.h"
#include "settings/blocks/AdSettings.h"
#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/RaceSettings.h"
#include "settings/blocks/UpgradeSettings.h"

#include <gmock/gmock.h>

using namespace NuGameSettings;

namespace {

constexpr const char* BUILT_IN = "Configs/GameSettings";

// Starts from a new record each time, so whatever the text leaves out shows the record's own
// default.
GameSettings Parse(const std::string& text) {
    GameSettings document;
    document.ParseResponse(Json::Parse(text).AsTable());
    return document;
}

/// Every value that was authored must come out of the record again; a misspelt key would be dropped in silence.
void ExpectKept(const Json& authored, const Json& parsed, const std::string& path) {
    // The comparison runs one way: keys that exist only in the record, such as defaults, are not
    // looked at. Lists are compared by position, and their elements are reported under the path of
    // the list.
    if (authored.IsTable())
        for (const auto& [key, value] : authored.AsTable())
            ExpectKept(value, parsed[key], path + "." + key);
    else if (authored.IsList() && parsed.IsList())
        for (size_t i = 0; i < authored.AsList().size(); ++i)
            ExpectKept(authored.AsList()[i], parsed.AsList().at(i), path);
    else if (authored.IsNumber() && parsed.IsNumber())
        EXPECT_FLOAT_EQ(authored.AsFloat(), parsed.AsFloat()) << path;
    else
        EXPECT_EQ(authored, parsed) << path;
}

} // namespace

TEST(BuiltInSettings, HoldNoKeyOrValueThatTheBlocksIgnore) {
    const auto settings = GameSettingsScriptable::Load(BUILT_IN)->gameSettings;
    // One side is the raw file, the other the same file loaded into the record and written out
    // again.
    ExpectKept(Resources::ReadJson(BUILT_IN), settings->GenerateHashTable(false), "");
}

TEST(BuiltInSettings, StartTheUpgradesWithinTheirBoundsAndAllowOfflinePlay) {
    const auto settings = GameSettingsScriptable::Load(BUILT_IN)->gameSettings;
    const GameSettings::Upgrades& upgrades = *settings->upgradeSettings;
    // Each upgrade's starting value is held against the bounds of the matching decay block. It may
    // equal the minimum but must lie below the maximum.
    for (const auto& [upgrade, bounds] : {std::pair(upgrades.speedUpgradeSettings, upgrades.speedDecaySettings),
                                          std::pair(upgrades.foamUpgradeSettings, upgrades.foamDecaySettings)}) {
        EXPECT_GT(bounds->minValue, 0);
        EXPECT_GE(upgrade->value->initialValue, bounds->minValue);
        EXPECT_LT(upgrade->value->initialValue, bounds->maxValue);
    }
    EXPECT_FALSE(GameSettingsExtensions::GetForceConnectionSettings(*settings)->enabled);
}

TEST(GameSettings, KeepsTheDefaultsOfWhatAnAnswerLeavesOut) {
    const GameSettings settings = Parse(R"({"gdpr": {"enabled": true, "euCountries": []},
        "crestRiderSettings": {"cameraSettings": {"cameraPitch": 5}},
        "crossPromotionGlobalSettings": {"imageBackupDisplayTime": 7}})");
    EXPECT_TRUE(settings.gdpr->enabled);
    // An empty list counts as left out, so the 29 default countries remain.
    EXPECT_EQ(settings.gdpr->euCountries.size(), 29u);
    EXPECT_EQ(settings.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(settings.crestRiderSettings->cameraSettings->cameraPitch, 5);
    // Defaults hold inside a block that is only partly given: the pitch comes from the text, the
    // yaw does not.
    EXPECT_EQ(settings.crestRiderSettings->cameraSettings->cameraYaw, 145);
    // Both the block and the value have other names in the JSON than in the record.
    EXPECT_EQ(settings.crossPromotionSettings->ambientImageBackupDisplayTime, 7);
    // Not every block has a default. This one stays null, unlike the ratings block, which exists
    // without being mentioned.
    EXPECT_FALSE(settings.gameplaySettings);
}

TEST(GameSettings, PrefersTheAndroidBlockOfEachPair) {
    const GameSettings common = Parse(R"({"adSettings": {}, "forceConnectionSettings": {},
        "adPlacementProviderWaterfall": {}})");
    // Parsing into a copy leaves `common` with no Android blocks, so the same getters can be tried
    // on both.
    GameSettings both = common;
    both.ParseResponse(Json::Parse(R"({"adSettingsAndroid": {}, "forceConnectionSettingsAndroid": {},
        "adPlacementProviderWaterfallAndroid": {}})")
                           .AsTable());

    using namespace GameSettingsExtensions;
    // All these blocks are empty, so their contents could not tell them apart; the pointers can.
    EXPECT_EQ(common.GetAdSettings(), common.adSettings);
    EXPECT_EQ(GetForceConnectionSettings(common), common.forceConnectionSettings);
    EXPECT_EQ(GetAdPlacementProviderWaterfallSettings(common), common.adPlacementProviderWaterfall);
    EXPECT_EQ(both.GetAdSettings(), both.adSettingsAndroid);
    EXPECT_EQ(GetForceConnectionSettings(both), both.forceConnectionSettingsAndroid);
    EXPECT_EQ(GetAdPlacementProviderWaterfallSettings(both), both.adPlacementProviderWaterfallAndroid);
}

TEST(GameSettings, IsNewerOnlyForThisGameAndAStrictlyLaterTime) {
    const GameSettings cached = Parse(R"({"gameID": "crestrider", "updated_on": 5})");
    // With a cached time of 5, a 6 is newer and another 5 is not. The game id must match to the
    // letter case, and without one a document is not newer even when there is nothing to compare
    // it with.
    EXPECT_TRUE(Parse(R"({"gameID": "crestrider", "updated_on": 6})").IsNewer(&cached));
    EXPECT_FALSE(Parse(R"({"gameID": "crestrider", "updated_on": 5})").IsNewer(&cached));
    EXPECT_FALSE(Parse(R"({"gameID": "CrestRider", "updated_on": 6})").IsNewer(&cached));
    EXPECT_FALSE(Parse(R"({"updated_on": 6})").IsNewer(nullptr));
}

TEST(RequiredBlocks, AreBorrowedAtEveryDepthWhileOptionalOnesStayAbsent) {
    const auto builtIn = GameSettingsScriptable::Load(BUILT_IN)->gameSettings;
    GameSettings settings = Parse(R"({"gameplaySettings": {"loopXLevels": 77},
        "upgradeSettings": {"foamUpgradeSettings": {"value": {"initialValue": 1}}},
        "crestRiderSettings": {"foamSettings": {}, "worldOrderSettings": {"worldOrder": []}}})");
    BorrowRequiredBlocks(settings, *builtIn);

    // Equal pointers: the borrowed block is the very object of the built-in document, so a change
    // to it would show in both.
    EXPECT_EQ(settings.links, builtIn->links);
    EXPECT_EQ(settings.crestRiderSettings->cameraSettings, builtIn->crestRiderSettings->cameraSettings);
    // The text gave an empty order, which is treated like a missing one and filled.
    EXPECT_FALSE(settings.crestRiderSettings->worldOrderSettings->worldOrder.empty());
    // The cost is borrowed from two levels down, while its sibling `value` keeps the 1 it came
    // with.
    EXPECT_TRUE(settings.upgradeSettings->foamUpgradeSettings->cost);

    EXPECT_EQ(settings.gameplaySettings->loopXLevels, 77);
    EXPECT_EQ(settings.upgradeSettings->foamUpgradeSettings->value->initialValue, 1);
    // A block that is present is not topped up number by number, so an empty foam block keeps its
    // default rate of 0.
    EXPECT_EQ(settings.crestRiderSettings->foamSettings->foamRegenRate, 0);
    // Optional blocks stay absent, which is how a feature is left switched off.
    EXPECT_FALSE(settings.gameplaySettings->progressRewardSettings);
    EXPECT_FALSE(settings.GetAdSettings());
    EXPECT_FALSE(settings.firehoseSettings);
}
