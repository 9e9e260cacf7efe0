#pragma once

#include "core/ui/PopUpBase.h"
#include "platform/scene/Event.h"

class Image;
class Texture;

namespace NuGameplay {

struct CosmeticData;
class PrizeBoxCell;
class PrizeBoxKeyCell;

/// Nine chests and three keys, which two videos can each refill. What was won is paid once, on closing.
class PopUpPrizeBox : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2;
    static constexpr const char* ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";
    /// The template passes on to this from the intro.
    static constexpr const char* ANIM_DOUBLEBUTTON_PULSE = "DoubleButton-Pulse";
    /// The value of a chest that holds the cosmetic.
    static constexpr int COSMETIC = -1;

    /// Passes whether a cosmetic was won, and the coins.
    static inline Event<bool, int64_t> PopUpClosed;
    static void SendPopUpClosed(bool cosmeticUnlocked, int64_t amountEarned) {
        PopUpClosed.Raise(cosmeticUnlocked, amountEarned);
    }

    static void Describe(Fields<PopUpPrizeBox>& fields);
    static bool IsShowing() { return static_cast<bool>(s_showing); }
    /// Which chest of this visit, counted in opening order, holds the cosmetic; -1 for none.
    static int GetCosmeticUnlockIndex();
    /// The cosmetic to be won; null when none is left.
    static std::shared_ptr<CosmeticData> GetBestUnlock();
    /// Whole seconds between the offer of more keys and the button that declines it.
    static float GetNoThanksDelayTime();

    /// Lays out the chests, with the coins that each holds in opening order.
    void Config(std::vector<int> unlocks);
    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK && !IsClosing(); }
    /// Whether every chest has finished opening.
    bool IsScreenResolved() const { return m_cellsWaitingToOpenFinish == 0; }

    /// For a chest as it opens: takes the next value, keeps the prize, spends a key, and ends its animation.
    int GetNextUnlockValue();
    /// Undoes the `GetNextUnlockValue` that gave the cosmetic, for a chest that could not show it.
    void PutBackCosmetic() {
        --m_unlockIndex;
        m_forceCosmeticApplied = false;
    }
    void SetUnlockID(std::string clientID) { m_clientIDOfUnlock = std::move(clientID); }
    void AddToPrizeMoney(int amount);
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }

    void OnMoreKeysPressed();
    void OnClosePrizePopUpPressed();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnDestroy() override;
    Routine Wiggle();
    Routine OutOfKeys();
    void RefillKeys();

    static inline Handle<PopUpPrizeBox> s_showing;

    Template m_cell;
    Template m_key;
    Handle<SceneObject> m_cellGrid;
    Handle<SceneObject> m_keyGrid;
    Handle<SceneObject> m_moreKeys;
    Handle<NuCore::UI::UIAnimator> m_moreKeysAnim;
    Handle<SceneObject> m_closeButton;
    Handle<Image> m_bestUnlock;
    std::shared_ptr<Texture> m_bestFallback;

    std::vector<int> m_unlocks;
    std::vector<Handle<PrizeBoxCell>> m_cells;
    std::vector<Handle<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    int m_cellsWaitingToOpenFinish = 0;
    int m_prizeMoney = 0;
    std::string m_clientIDOfUnlock;
    bool m_forceCosmeticApplied = false;
    RoutineHandle m_closeDelay;
};

} // namespace NuGameplay
