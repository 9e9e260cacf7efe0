/*
 * Checks the prize box from the keys that open it to the prizes it pays. TryGiveKey hands out keys
 * as levels are won, three keys open the box, and each opened chest uses one up. A rewarded video
 * brings more keys, and the money reaches the bank when the pop-up closes. Keys and progress
 * outlive a run, but the rules set by Start do not, so each run calls it again.
 */
#include "gameplay/MetaTest.h"
#include "gameplay/prizes/PopUpPrizeBox.h"
#include "gameplay/prizes/PrizeBoxCell.h"
#include "gameplay/prizes/PrizeManager.h"

namespace {

using namespace NuGameplay;
using testing::ElementsAre;

class PrizeBox : public MetaTest {
public:
    void Start() {
        BootMeta();
        Rules().giveKeyEveryX = 3;
        Rules().prizeOrder = {10, 20, 30, 40};
        Rules().repeatLastXPrizeOrder = 2;
        Rules().cosmeticUnlockOrder = {4};
    }
    static NuGameSettings::GameSettings::PrizeBoxSettings& Rules() {
        return *Settings().gameplaySettings->prizeBoxSettings;
    }
    // Goes from level 0 up to and including count. With a key every 3 levels, 8 gives keys at 3
    // and 6, and 9 adds the third; level 0 gives none.
    static void WinLevels(int count) {
        for (int level = 0; level <= count; ++level)
            PrizeManager::TryGiveKey(level);
    }
    bool Open() {
        return PrizeManager::Instance()->TryDoUnlockFlow([this] { ++closed; });
    }
    // Presses all the chests, opened or not. The keys at hand limit how many open, so a round with
    // three keys opens three.
    static void PressEveryChest() {
        for (const auto& chest : SceneObject::FindAll<PrizeBoxCell>())
            chest->OnPress();
    }

    int closed = 0;
};

TEST_F(PrizeBox, TwoVideosOpenAllNineChestsWithKeysFromAnEarlierRun) {
    InEarlierRun([&] {
        Start();
        WinLevels(8);
        EXPECT_FALSE(Open());
        PrizeManager::TryGiveKey(9);
    });
    Start();
    ASSERT_TRUE(Open());
    // The box is already open, so a second request is turned down.
    EXPECT_FALSE(Open());
    for (int refill = 0; refill < 2; ++refill) {
        PressEveryChest();
        NextVideo(true);
        ASSERT_TRUE(Tap("MoreKeys"));
        RunSeconds(4);
    }
    PressEveryChest();
    // Nothing is paid while the pop-up is still open.
    EXPECT_EQ(Bank().Money(), 0);
    ASSERT_TRUE(PopUpsClose());

    EXPECT_EQ(closed, 1);
    // Chests 0 to 3 pay the order itself. From 4 on its last two repeat as 30, 40, 30, 40, 30, but
    // chest 4 holds the cosmetic, which leaves 40, 30, 40, 30.
    EXPECT_EQ(Bank().Money(), 10 + 20 + 30 + 40 + 40 + 30 + 40 + 30);
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "duck");
    EXPECT_EQ(PrizeManager::GetKeyCount(), 0);
    // The next box goes on at prize 9, where the repeat stands at 40, and each amount is now
    // doubled.
    EXPECT_THAT(PrizeManager::GetNextUnlocks(), ElementsAre(80, 60, 80, 60, 80, 60, 80, 60, 80));
}

TEST_F(PrizeBox, ClosingPaysOnceAndAnOverdueCosmeticComesFirst) {
    Start();
    Rules().forceCosmeticAfterX = 1;
    WinLevels(9);
    ASSERT_TRUE(Open());
    PressEveryChest();
    NextVideo(true);
    ASSERT_TRUE(Tap("MoreKeys"));
    SceneObject::FindFirst<PopUpPrizeBox>()->OnClosePrizePopUpPressed();
    // Both presses come while the video still runs. The three opened chests, 10 + 20 + 30, must be
    // paid just once.
    SceneObject::FindFirst<PopUpPrizeBox>()->OnClosePrizePopUpPressed();
    RunSeconds(4);
    EXPECT_EQ(Bank().Money(), 60);

    WinLevels(9);
    ASSERT_TRUE(Open());
    // Asking also moves on: the overdue cosmetic is answered first, and the next call gives money.
    EXPECT_EQ(SceneObject::FindFirst<PopUpPrizeBox>()->GetNextUnlockValue(), PopUpPrizeBox::COSMETIC);
    EXPECT_GT(SceneObject::FindFirst<PopUpPrizeBox>()->GetNextUnlockValue(), 0);
}

TEST_F(PrizeBox, AChestWhoseCosmeticCannotBeShownStaysShutAndKeepsItsKey) {
    // Replaces the pop-up's template by an object without the pop-up component, so the cosmetic
    // cannot be shown.
    WriteAsset("Prefabs/Popups/PopUpCosmeticUnlock.json", R"({"name": "NoPopUp"})");
    Start();
    Rules().cosmeticUnlockOrder = {0};
    WinLevels(9);
    ASSERT_TRUE(Open());
    const Handle<PrizeBoxCell> chest = SceneObject::FindFirst<PrizeBoxCell>();
    chest->OnPress();
    chest->OnPress();
    RunSeconds(3);
    // Two failed presses leave all three keys, the cosmetic is still next, and no video is
    // offered.
    EXPECT_EQ(SceneObject::FindAll<PrizeBoxKeyCell>().size(), 3u);
    EXPECT_FALSE(FindOnScreen("MoreKeys"));
    EXPECT_EQ(SceneObject::FindFirst<PopUpPrizeBox>()->GetNextUnlockValue(), PopUpPrizeBox::COSMETIC);
}

TEST_F(PrizeBox, SettingsLeftAtZeroNeitherHangNorDivide) {
    Start();
    Rules().giveKeyEveryX = Rules().repeatLastXPrizeOrder = 0;
    EXPECT_FALSE(PrizeManager::TryGiveKey(3));
    // With nothing to repeat, a place past the end of the order gives its last prize.
    EXPECT_EQ(PrizeManager::GetWrappedPrize(100), 40);
    Rules().prizeOrder = Rules().cosmeticUnlockOrder = {};
    EXPECT_EQ(PrizeManager::GetWrappedPrize(0), 0);
    EXPECT_EQ(PopUpPrizeBox::GetCosmeticUnlockIndex(), -1);
}

} // namespace
