/*
 * Plays through the rating popup in a booted app: when it is asked for, what low and high ratings
 * open, and how it closes. The fixture forces the network on and boots, then lowers the number of
 * plays needed to one. Its helpers record a play, ask for the popup and tap through it.
 */
#include "core/facade/Nuvora.h"
#include "core/ui/PopUpBase.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/StandIn.h"
#include "settings/GameSettings.h"
#include "settings/blocks/ServiceSettings.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

using NuCore::UI::PopUpBase;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RatingTest : public AppTest {
protected:
    RatingTest() {
        Reachability::Force(true);
        Boot();
        Nuvora::GetGameSettings()->ratingsSettings->showAfterXGames = 1;
    }

    static bool IsOpen() {
        // Half a second passes first, so that a popup just asked for or just closed has settled.
        RunSeconds(0.5f);
        return PopUpBase::IsTherePopupActive();
    }

    static bool AskAfterAPlay() {
        Nuvora::RecordNewPlay();
        Nuvora::ShowRateUs();
        return IsOpen();
    }

    static void RateHighly() {
        ASSERT_TRUE(AskAfterAPlay());
        ASSERT_TRUE(Tap("Star4"));
        ASSERT_TRUE(Tap("Confirm"));
    }
};

TEST_F(RatingTest, ItAsksOnceAfterEnoughPlays) {
    // Overrides the one play of the fixture: the first play is too few, the second is enough, and
    // the third finds the question already asked.
    Nuvora::GetGameSettings()->ratingsSettings->showAfterXGames = 2;
    EXPECT_FALSE(AskAfterAPlay());
    EXPECT_TRUE(AskAfterAPlay());
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(AskAfterAPlay());
}

TEST_F(RatingTest, ItNeverAsksAfterAnUpdate) {
    Nuvora::SetString("original_install_version", "0.9");
    EXPECT_FALSE(AskAfterAPlay());
}

TEST_F(RatingTest, ALowRatingSettlesAfterAWhileAndLeadsToAMail) {
    ASSERT_TRUE(AskAfterAPlay());
    ASSERT_TRUE(Tap("Star3"));
    RunSeconds(1);
    EXPECT_FALSE(FindOnScreen("Confirm"));
    RunSeconds(1);
    // The first star counts: Star5 can still be tapped, yet Confirm leads to the mail.
    ASSERT_TRUE(Tap("Star5"));
    ASSERT_TRUE(Tap("Confirm"));
    EXPECT_THAT(StandIn::Calls("Links"), ElementsAre(HasSubstr("?subject=Crest%20Rider%20feedback&body=")));
    EXPECT_FALSE(IsOpen());
}

TEST_F(RatingTest, AHighRatingOpensTheStoreAndClosesOnTheWayBack) {
    RateHighly();
    EXPECT_THAT(StandIn::Calls("Links"), ElementsAre(HasSubstr("market://details")));
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Tap("Star1")) << "an invisible cover keeps the stars from being pressed meanwhile";
    // Stands for leaving to the store and coming back.
    Pause();
    Resume();
    EXPECT_FALSE(IsOpen());
}

TEST_F(RatingTest, TheBackKeyClosesItWhenNoPauseFollows) {
    RateHighly();
    TapBack();
    EXPECT_FALSE(IsOpen());
}

TEST_F(RatingTest, AStoreLinkThatDoesNotOpenLocksNothing) {
    Nuvora::GetGameSettings()->links->appstoreAndroidURL = "";
    RateHighly();
    EXPECT_FALSE(IsOpen());
}

} // namespace
