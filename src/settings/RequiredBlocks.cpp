#include "settings/RequiredBlocks.h"

#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/RaceSettings.h"
#include "settings/blocks/UpgradeSettings.h"

namespace NuGameSettings {
namespace {

/// The members of a block that it cannot do without; none unless specialised.
template <class Block>
constexpr std::tuple<> REQUIRED;

template <>
constexpr std::tuple REQUIRED<GameSettings>{
    &GameSettings::gameplaySettings,
    &GameSettings::upgradeSettings,
    &GameSettings::levelCompleteVideoRewardButton,
    &GameSettings::crestRiderSettings,
    &GameSettings::projectPushNotificationSettings,
    &GameSettings::links,
    &GameSettings::crossPromotionSettings,
    &GameSettings::mutationHistorySettings,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::GameplaySettings>{
    &GameSettings::GameplaySettings::prizeBoxSettings,
    &GameSettings::GameplaySettings::cosmeticSettings,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::PrizeBoxSettings>{
    &GameSettings::PrizeBoxSettings::prizeOrder,
    &GameSettings::PrizeBoxSettings::cosmeticUnlockOrder,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::Upgrades>{
    &GameSettings::Upgrades::offlineUpgradeSettings, &GameSettings::Upgrades::speedUpgradeSettings,
    &GameSettings::Upgrades::foamUpgradeSettings,    &GameSettings::Upgrades::speedDecaySettings,
    &GameSettings::Upgrades::foamDecaySettings,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::UpgradeSettings>{
    &GameSettings::UpgradeSettings::cost,
    &GameSettings::UpgradeSettings::value,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::ProjectPushNotificationSettings>{
    &GameSettings::ProjectPushNotificationSettings::maxOfflineEarnings,
};

template <>
constexpr std::tuple REQUIRED<CrestRiderSettings>{
    &CrestRiderSettings::playerCharacterSettings, &CrestRiderSettings::dynamicDifficultySettings,
    &CrestRiderSettings::rubberBandingSettings,   &CrestRiderSettings::foamSettings,
    &CrestRiderSettings::economySettings,         &CrestRiderSettings::cameraSettings,
    &CrestRiderSettings::worldOrderSettings,      &CrestRiderSettings::yardStickSettings,
};

template <>
constexpr std::tuple REQUIRED<WorldOrderSettings>{&WorldOrderSettings::worldOrder};

template <class Block>
void BorrowMembers(Block& block, const Block& builtIn);

template <class Element>
void Borrow(std::vector<Element>& array, const std::vector<Element>& builtIn) {
    if (array.empty())
        array = builtIn;
}

template <class Block>
void Borrow(std::shared_ptr<Block>& block, const std::shared_ptr<Block>& builtIn) {
    if (!block)
        block = builtIn;
    else if (builtIn)
        BorrowMembers(*block, *builtIn);
}

template <class Block>
void BorrowMembers(Block& block, const Block& builtIn) {
    std::apply([&](auto... members) { (Borrow(block.*members, builtIn.*members), ...); }, REQUIRED<Block>);
}

} // namespace

void BorrowRequiredBlocks(GameSettings& document, const GameSettings& builtIn) {
    BorrowMembers(document, builtIn);
}

} // namespace NuGameSettings
