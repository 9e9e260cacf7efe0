#include "settings/RequiredBlocks.h"

#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/RaceSettings.h"
#include "settings/blocks/UpgradeSettings.h"

#include <tuple>
#include <type_traits>

namespace NuGameSettings {
namespace {

/// The members of a block that it cannot do without; none unless specialised.
template <class Block>
constexpr std::tuple<> REQUIRED;

/// Whether a document that leaves the block out takes the built-in one whole. A block that also holds features, which
/// its absence switches off, takes only its required members instead.
template <class Block>
constexpr bool TAKEN_WHOLE = true;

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
    &GameSettings::GameplaySettings::loopXLevels,
    &GameSettings::GameplaySettings::cosmeticSettings,
};

template <>
constexpr bool TAKEN_WHOLE<GameSettings::GameplaySettings> = false;

template <>
constexpr std::tuple REQUIRED<GameSettings::Upgrades>{
    &GameSettings::Upgrades::offlineUpgradeSettings, &GameSettings::Upgrades::speedUpgradeSettings,
    &GameSettings::Upgrades::foamUpgradeSettings,    &GameSettings::Upgrades::speedDecaySettings,
    &GameSettings::Upgrades::foamDecaySettings,
};

template <>
constexpr std::tuple REQUIRED<GameSettings::UpgradeSettings>{
    &GameSettings::UpgradeSettings::costFormat,  &GameSettings::UpgradeSettings::benefitFormat,
    &GameSettings::UpgradeSettings::upgradeName, &GameSettings::UpgradeSettings::cost,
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

/// A number that came cannot be told from one left out, so it stays; only a block made here takes the built-in one.
template <class Number>
requires std::is_arithmetic_v<Number>
void Borrow(Number&, Number) {}

/// An array or a text: empty when left out.
template <class Sequence>
requires requires(Sequence sequence) {
    sequence.empty();
}
void Borrow(Sequence& sequence, const Sequence& builtIn) {
    if (sequence.empty())
        sequence = builtIn;
}

template <class Block>
void Borrow(std::shared_ptr<Block>& block, const std::shared_ptr<Block>& builtIn) {
    if (!builtIn)
        return;
    if (block) {
        BorrowMembers(*block, *builtIn);
    } else if constexpr (TAKEN_WHOLE<Block>) {
        block = builtIn;
    } else {
        block = std::make_shared<Block>();
        std::apply([&](auto... members) { (((*block).*members = (*builtIn).*members), ...); }, REQUIRED<Block>);
    }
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
