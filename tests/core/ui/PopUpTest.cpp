/*
 * Follows pop-ups from being shown to being closed: the count of active ones, the closing
 * callback, the outro, the back button and the analytics record. Most tests open the info pop-up
 * through ShowInfo, which counts its closings, and then close it in different ways. Closing
 * usually takes frames, so a test checks once before they run and once after. The loading spinner
 * and the layout round a notch are covered too.
 */
#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/popups/PopUpForceConnection.h"
#include "core/ui/popups/PopUpInfo.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"
#include "support/Pointer.h"
#include "support/app/OnlineAppTest.h"

using namespace NuCore::UI;
using testing::ElementsAre;

namespace {

constexpr const char* INFO = "Prefabs/Popups/PopUpInfo";

class PopUpTest : public AppTest {
protected:
    PopUpTest() { Boot(); }

    Handle<PopUpInfo> ShowInfo() {
        return PopUpBase::ShowPopup<PopUpInfo>(INFO, [this] { ++closings; });
    }

    int closings = 0;
};

TEST_F(PopUpTest, ClosesOnceAfterItsOutroEvenWhileTheGameIsFrozen) {
    std::vector<int> counts;
    NuCore::Events::UIEvents::PopUpShown.Add(this, [&](int count) { counts.push_back(count); });
    // The outro must run on real time, or a pop-up over a frozen game could never close.
    Time::SetScale(0);
    const Handle<PopUpInfo> popUp = ShowInfo();
    ASSERT_TRUE(Tap("Okay"));
    EXPECT_EQ(closings, 0);
    // A pop-up counts as active until its outro has ended, and the callback waits for that as
    // well.
    EXPECT_TRUE(PopUpBase::IsTherePopupActive());

    // Were a second close to restart the outro, this would never end.
    EXPECT_TRUE(RunUntil([&] { return !popUp || (popUp->Close(), false); }, 1));
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(PopUpTest, ClosesAtOnceWhenItsOutroCannotStart) {
    const Handle<PopUpInfo> stopped = ShowInfo();
    // With the animator stopped, or the object inactive as below, no outro could ever report its
    // end. Both closings are therefore counted before a frame has run.
    stopped->GetComponent<UIAnimator>()->StopAnimator();
    stopped->Close();
    const Handle<PopUpInfo> hidden = ShowInfo();
    hidden->Object().SetActive(false);
    hidden->Close();
    EXPECT_EQ(closings, 2);
    RunFrames();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUpTest, BackClosesOnlyALonePopUpThatAllowsIt) {
    const auto back = [] {
        TapBack();
        // Leaves time for an outro, so the count returned is the settled one.
        RunSeconds(0.5f);
        return PopUpBase::NumPopupsActive();
    };
    ShowInfo();
    const Handle<PopUpInfo> second = ShowInfo();
    EXPECT_EQ(back(), 2);
    // Destroying the second lowers the count without calling its closing callback. The first is
    // then alone and closes on back, which is why closings ends at 1.
    second->Object().DestroyNow();
    EXPECT_EQ(back(), 0);
    EXPECT_EQ(closings, 1);

    PopUpBase::ShowPopup<PopUpForceConnection>("Prefabs/Popups/PopUpForceConnection");
    EXPECT_EQ(back(), 1);
}

TEST_F(PopUpTest, OneThatCannotBeShownIsNotCountedAndLeavesNothing) {
    ShowInfo();
    // The prefab loads but lacks the class asked for, so the result is empty and its object must
    // be gone by the next frame. A missing prefab throws instead.
    EXPECT_FALSE(PopUpBase::ShowPopup<PopUpForceConnection>(INFO));
    EXPECT_THROW(PopUpBase::ShowPopup<PopUpInfo>("Prefabs/Popups/Missing"), AssetError);
    RunFrames();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(SceneObject::FindAll<PopUpInfo>().size(), 1u);
}

TEST_F(PopUpTest, TheInfoTextCanBeReplacedAndStaysClearOfANotch) {
    Nuvora::ShowPopUpInfo();
    EXPECT_EQ(TextOnScreen("Body"), Nuvora::GetLocalisedText("PopupNoConnection.NoConnection"));
    Nuvora::ShowPopUpInfo({}, "Something else");
    EXPECT_EQ(TextOnScreen("Body"), "Something else");

    Screen::SetSize(540, 960);
    Screen::SetInsets(60, 20);
    RunFrames();
    // The insets leave 960 - 60 - 20 = 880 of the height, starting at 20. The dimmed background
    // ignores them and covers the whole screen.
    EXPECT_EQ(Placement::Of(*FindOnScreen("PopUpInfo")).ScreenBounds(), (Rect{0, 20, 540, 880}));
    EXPECT_EQ(Placement::Of(*FindOnScreen("Dim")).ScreenBounds(), (Rect{0, 0, 540, 960}));
}

TEST_F(PopUpTest, TheSpinnerShowsWhileAnyRequestIsPending) {
    const Handle<SceneObject> object = Template("UI/Kit/Spinner").Instantiate(Darivezu::Core()->GetCanvas()->Object());
    LoadingSpinnerWidget& spinner = *object->GetComponent<LoadingSpinnerWidget>();
    EXPECT_FALSE(object->IsActiveSelf());
    // A removal with nothing pending must not count below zero. Otherwise the two additions and
    // one removal after it would end at 0 and hide the spinner.
    spinner.RemoveRequest();
    spinner.AddRequest();
    spinner.AddRequest();
    spinner.RemoveRequest();
    EXPECT_TRUE(object->IsActiveSelf());
    spinner.RemoveRequest();
    EXPECT_FALSE(object->IsActiveSelf());
}

using PopUpAnalyticsTest = OnlineAppTest;

TEST_F(PopUpAnalyticsTest, TheRecordIsSentOnceWithTheClassAndHowItWasClosed) {
    Boot();
    Settle();
    const Handle<PopUpInfo> popUp = PopUpBase::ShowPopup<PopUpInfo>(INFO);
    popUp->CreateSchema();
    popUp->OnClosedPopUpPressed();
    // The second press must not add a second record.
    popUp->OnClosedPopUpPressed();
    Pause();
    Resume();
    Settle();

    std::vector<std::string> closeTypes;
    for (const Json& record : backend.AnalyticsRecords())
        if (record["app_action_type"] == Json("NuCore.UI.PopUpInfo"))
            closeTypes.push_back(record["app_action_context"].Dump());
    EXPECT_THAT(closeTypes, ElementsAre("\"Close\""));
}

} // namespace
