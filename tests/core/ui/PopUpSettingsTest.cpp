/*
 * Works the settings pop-up by tapping its rows and compares three things: what the row shows,
 * what the audio and haptics managers report and which links were opened. The state is checked
 * again in a second run to show that it was saved.
 */
#include "core/ui/popups/PopUpSettings.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "core/haptics/HapticsAccess.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/StandIn.h"
#include "settings/blocks/ServiceSettings.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

using NuUserInterface::PopUpSettings;
using namespace testing;

namespace {

class PopUpSettingsTest : public AppTest {
protected:
    void BootAndOpen() {
        Boot();
        PopUpSettings::ShowPopup<PopUpSettings>(PopUpSettings::PATH);
        // Gives the pop-up time to settle before the first tap.
        RunSeconds(0.5f);
    }

    // The knob lies to the right of the middle when the switch is on.
    static bool ShowsOn(const std::string& row) { return FindOnScreen(row + "/Switch/Knob")->LocalPosition().x > 0; }
    /// The speaker, or the muted speaker, beside the sound switch.
    static bool ShowsSpeaker(bool on) {
        // Both icons are checked, so showing the two at once, or neither, fails as well.
        return static_cast<bool>(FindOnScreen("Sound/Icon")) == on &&
               static_cast<bool>(FindOnScreen("Sound/Muted")) != on;
    }
};

TEST_F(PopUpSettingsTest, TheSwitchesSurviveARestart) {
    InEarlierRun([this] {
        BootAndOpen();
        EXPECT_TRUE(ShowsOn("Sound") && ShowsOn("Haptics"));
        EXPECT_TRUE(ShowsSpeaker(true));
        EXPECT_TRUE(Tap("Sound/Switch"));
        RunSeconds(0.5f);
        EXPECT_TRUE(ShowsSpeaker(false));
        EXPECT_TRUE(Tap("Haptics/Switch"));
    });
    BootAndOpen();
    EXPECT_FALSE(Darivezu::Audio()->SFXEnabled() || Darivezu::Haptics()->GetEnabled());
    EXPECT_FALSE(ShowsOn("Sound") || ShowsOn("Haptics"));
    EXPECT_TRUE(ShowsSpeaker(false));
    // The sound switch governs the effects and leaves the music alone.
    EXPECT_TRUE(Darivezu::Audio()->MusicEnabled());

    ASSERT_TRUE(Tap("Sound/Switch"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Darivezu::Audio()->SFXEnabled() && ShowsOn("Sound") && ShowsSpeaker(true));
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(RunUntil([] { return !PopUpSettings::IsTherePopupActive(); }, 1));
}

TEST_F(PopUpSettingsTest, TheLinksOpenTheMailAndThePolicy) {
    BootAndOpen();
    ASSERT_TRUE(Tap("Feedback"));
    // Without a connection the tap opens an info pop-up in place of the mail, and that has to be
    // closed before the next tap.
    EXPECT_THAT(StandIn::Calls("Links"), IsEmpty());
    ASSERT_TRUE(Tap("PopUpInfo/Panel/Okay"));

    Reachability::Force(true);
    // The address is set while the pop-up is already open, so it must be read at the tap.
    Nuvora::GetGameSettings()->gdpr->privacyPolicyLink = "https://policy.example";
    ASSERT_TRUE(Tap("Feedback"));
    ASSERT_TRUE(Tap("PrivacyPolicy"));
    EXPECT_THAT(
        StandIn::Calls("Links"),
        ElementsAre(StartsWith("Open(mailto:support@nuvora.example?subject=Crest%20Rider%20feedback&body=Write%20"),
                    "Open(https://policy.example)"));
    // A space becomes %20 and not a plus sign, which a mail program would show as it is.
    EXPECT_EQ(PopUpSettings::MyEscapeURL("a+b &c"), "a%2Bb%20%26c");
}

} // namespace
