/*
 * Decides which levels give keys, works out the coins for the chests, and opens the prize box once
 * enough keys are saved. Its state is in the save: the box moves the table index and visit count
 * on and clears the keys when it closes.
 */
#include "gameplay/prizes/PrizeManager.h"

#include "core/facade/Nuvora.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/math/LoopedIndex.h"
#include "gameplay/prizes/PopUpPrizeBox.h"
#include "platform/math/Math.h"
#include "settings/blocks/GameplaySettings.h"

namespace NuGameplay {

using namespace GameplaySaveKeys;
using NuGameSettings::GameSettings;

std::shared_ptr<const GameSettings::PrizeBoxSettings> PrizeManager::Settings() {
    const auto gameplay = Nuvora::GetGameSettings()->gameplaySettings;
    return gameplay && gameplay->prizeBoxSettings ? gameplay->prizeBoxSettings
                                                  : std::make_shared<GameSettings::PrizeBoxSettings>();
}

bool PrizeManager::IsEnabled() {
    // A back end switches the box off by leaving out what it holds, as well as by the flag.
    const auto settings = Settings();
    return settings->enabled && !settings->prizeOrder.empty() && !settings->cosmeticUnlockOrder.empty();
}

bool PrizeManager::WillLevelGiveKey(int level) {
    const int interval = Settings()->giveKeyEveryX;
    // Level 0 is excluded because it divides evenly by any interval, and the interval is tested
    // before the modulo to avoid dividing by 0. An interval of 3 gives keys at 3, 6 and 9.
    return IsEnabled() && level != 0 && interval >= 1 && level % interval == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level))
        return false;
    Nuvora::IncrementAndSetInt(PRIZE_BOX_KEYS);
    return true;
}

int PrizeManager::GetKeyCount() {
    return Nuvora::GetInt(PRIZE_BOX_KEYS);
}

std::vector<int> PrizeManager::GetNextUnlocks() {
    std::vector<int> prizes;
    // With a saved index of 4, the chests get places 4 to 12.
    for (int chest = 0; chest < NUMBER_OF_PRIZES; ++chest)
        prizes.push_back(GetWrappedPrize(Nuvora::GetInt(PRIZE_BOX_CURRENT_INDEX) + chest));
    return prizes;
}

int PrizeManager::GetWrappedPrize(int index) {
    // The pointer is kept while the table is read, since a default block has no other owner and
    // would take the table with it.
    const auto settings = Settings();
    const std::vector<int>& order = settings->prizeOrder;
    return order.empty()
               ? 0
               : GetPrizeAmountScaled(order[LoopedIndex(index, order.size(), settings->repeatLastXPrizeOrder)]);
}

int PrizeManager::GetPrizeAmountScaled(int prizeAmount) {
    // The first visit counts as 1. With a scalar of 0.5 and two visits saved, 10 coins become 0.5
    // * 3 * 10 = 15.
    const auto visit = static_cast<float>(Nuvora::GetInt(VISITS_TO_PRIZE_BOX_SCREEN) + int64_t{1});
    return Math::RoundToInt(Settings()->prizeOrderScalar * visit * static_cast<float>(prizeAmount));
}

bool PrizeManager::TryDoUnlockFlow(std::function<void()> callback) {
    if (PopUpPrizeBox::IsShowing())
        return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        // The callback is copied, not moved, as it is still needed below if the pop-up cannot be
        // shown.
        if (const auto popUp = PopUpPrizeBox::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::TEMPLATE_PATH, callback)) {
            popUp->Config(GetNextUnlocks());
            return true;
        }
    }
    if (callback)
        callback();
    return false;
}

} // namespace NuGameplay
