/*
 * Checks when pointer input gets through to the game and when pop-ups, ads or a missing hook hold
 * it back. Most tests boot the app with two pointers held down and then watch GetMouseButton
 * change as the blocking starts and ends, without a new press.
 */
#include "ads/AdEvents.h"
#include "core/input/NuInput.h"
#include "core/ui/popups/PopUpInfo.h"
#include "platform/input/Input.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

using NuAds::Ads::AdEvents;
using NuCore::Input::NuInput;
using NuCore::UI::PopUpBase;

namespace {

class InputGateTest : public AppTest {
protected:
    void BootAndHold() {
        Boot();
        Input::PressPointer(0);
        Input::PressPointer(1);
        RunFrames(2);
    }
};

// Reads the edges from inside a frame, as game code does. They last for one frame, so a test that
// asks after the tap finds them gone.
struct EdgeReader : Component {
    void OnFrame() override {
        seen += NuInput::GetMouseButtonDown() ? "down " : "";
        seen += NuInput::GetMouseButtonUp() ? "up " : "";
    }
    std::string seen;
};

TEST_F(InputGateTest, EdgesReachTheGameInTheirOwnFrame) {
    Boot();
    const Handle<EdgeReader> reader = SceneObject::Create("Reader")->AddComponent<EdgeReader>();
    TapAt({1, 1});
    EXPECT_FALSE(NuInput::GetMouseButtonUp());
    EXPECT_EQ(reader->seen, "down up ");
}

TEST_F(InputGateTest, OnlyAListedClassOfPopUpBlocks) {
    BootAndHold();
    // Pointer 1 is held too, yet its button reads as up, and so does a negative index.
    EXPECT_FALSE(NuInput::GetMouseButton(1) || NuInput::GetMouseButton(-1));
    PopUpBase::InitialisePopup<PopUpBase>(Spawn(R"({"components": {"PopUpBase": {}}})"));
    EXPECT_TRUE(NuInput::GetMouseButton());

    const auto info = PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/PopUpInfo");
    // Closing starts the outro, and the block lasts until the pop-up has gone.
    info->Close();
    EXPECT_FALSE(NuInput::GetMouseButton());
    RunSeconds(1);
    EXPECT_TRUE(NuInput::GetMouseButton());
}

TEST_F(InputGateTest, AnAdBlocksAndAFingerHeldThroughItCountsAsLifted) {
    BootAndHold();
    AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(NuInput::GetMouseButton());
    AdEvents::SendAdFailedShowEvent();
    // An ad that failed gives the held press back. After one that was shown the same finger counts
    // as lifted, and it stays so in later frames.
    EXPECT_TRUE(NuInput::GetMouseButton());

    AdEvents::SendAdStartedShowEvent();
    AdEvents::SendAdShownEvent("anywhere");
    EXPECT_FALSE(NuInput::GetMouseButton());
    RunFrames();
    EXPECT_FALSE(NuInput::GetMouseButton());
}

TEST_F(InputGateTest, AdsNeedNotBlock) {
    // The edit has to come before the boot, which builds the root from these components.
    EditRootComponents([](JsonTable& root) {
        root.Set("CoreInputInterface", JsonTable{{"stopInputDuringAds", false}});
    });
    BootAndHold();
    AdEvents::SendAdStartedShowEvent();
    EXPECT_TRUE(NuInput::GetMouseButton());
}

TEST_F(InputGateTest, WithoutItsHookNothingGetsThrough) {
    EditRootComponents([](JsonTable& root) { root.Find("Bootstrap")->AsTable().Remove("inputInterface"); });
    BootAndHold();
    EXPECT_FALSE(NuInput::GetMouseButton());
}

} // namespace
