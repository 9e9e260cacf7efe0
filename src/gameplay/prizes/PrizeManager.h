#pragma once

#include "core/scene/MonoSingleton.h"
#include "settings/GameSettings.h"

namespace NuGameplay {

/// The keys that levels give, and the screen of chests that three of them open.
class PrizeManager : public NuCore::Utils::MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    /// The current settings block, or a disabled one when the document has none.
    static std::shared_ptr<const NuGameSettings::GameSettings::PrizeBoxSettings> Settings();
    /// Switched on, and with a prize table and a cosmetic order to fill the chests from.
    static bool IsEnabled();

    static bool WillLevelGiveKey(int level);
    /// Gives the level's key, if it has one.
    static bool TryGiveKey(int level);
    static int GetKeyCount();

    /// The coins of the next screen's chests, in the order they are opened.
    static std::vector<int> GetNextUnlocks();
    /// The coins at a place in the prize table, whose tail repeats; 0 when the table is empty.
    static int GetWrappedPrize(int index);
    /// An amount as it has grown with the visits so far.
    static int GetPrizeAmountScaled(int prizeAmount);

    /// Opens the screen and returns true when there are keys enough; the callback then runs as it closes, and otherwise
    /// at once. While a screen is showing, a request is dropped without a call back.
    bool TryDoUnlockFlow(std::function<void()> callback);

private:
    void Init() override {}
};

} // namespace NuGameplay
