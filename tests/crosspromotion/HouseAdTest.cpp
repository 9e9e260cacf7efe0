#include "ads/AdsAccess.h"
#include "ads/CurrentAdSettings.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/PopUpBase.h"
#include "crosspromotion/CrossPromotionAccess.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "support/Pointer.h"
#include "support/WaitFor.h"
#include "support/app/OnlineAppTest.h"

using NuCore::UI::PopUpBase;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class HouseAdTest : public OnlineAppTest {
protected:
    void Serve(const std::string& patch) { backend.Override("Configs/CrossPromotion", patch); }

    void Start() {
        Boot();
        Settle();
        RunSeconds(1);
    }

    // An ASSERT leaves just the function it stands in, so a test goes on after a failure here. It
    // also needs a function that returns void.
    static void ShowAmbient() {
        ASSERT_TRUE(Darivezu::CrossPromotion()->TryShowCrossPromotionAmbient(Darivezu::Core()->GetCanvas()->Object()));
    }

    // Both start delays are set to zero, so that the request is not held back for coming soon
    // after the start.
    static void RequestInterstitial(std::function<void()> finished) {
        const auto settings = NuAds::Ads::CurrentAdSettings();
        settings->interstitialStartDelay = settings->firstTimeInterstitialStartDelay = 0;
        Darivezu::Ads()->ShowInterstitialAd("completeStage", std::move(finished));
    }

    /// Whether the picture that shows comes from a video.
    static bool ShowsVideo() {
        // A backup image uses the same "Picture" object, so the texture has to be compared with
        // the player's own.
        const auto player = SceneObject::FindFirst<VideoPlayer>();
        const auto picture = FindOnScreen("Picture");
        return player && picture && picture->GetComponent<Image>()->Picture() == player->Picture();
    }

    /// Runs frames of next to no length, so that a decoder on a busy machine is never thought slow.
    static bool Eventually(const std::function<bool()>& condition) {
        return WaitFor([&] {
            RunFrames(1, 1e-5f);
            return condition();
        });
    }
};

TEST_F(HouseAdTest, AnAmbientAdPlaysItsVideoAndOpensItsLink) {
    Start();
    ShowAmbient();
    ASSERT_TRUE(Eventually(ShowsVideo));
    ASSERT_TRUE(Tap("Card"));
    EXPECT_THAT(StandIn::Calls("Links"), ElementsAre(HasSubstr("moon-moles")));
    EXPECT_THAT(StandIn::Calls("Device"), Contains("SetRunInBackground(true)"));
}

TEST_F(HouseAdTest, ABrokenVideoFallsBackToItsPictureWhichStartsOnceMoreThanItsLoopCount) {
    // The download itself succeeds with status 200, so the fault comes to light when the file is
    // played.
    backend.Answer("media/MoonMolesTrailer.mp4", 200, "not a video", true);
    Serve(R"({"ads": {"Ambient": [
        {"video_url": "MoonMolesTrailer.mp4", "backup_image_url": "MoonMolesPoster.png", "loop_count": 1, "timer_ms": 30000},
        {"backup_image_url": "PipsPondPoster.png"}]}})");
    Start();
    ShowAmbient();
    ASSERT_TRUE(Eventually([] { return !!FindOnScreen("Picture"); }));
    EXPECT_FALSE(ShowsVideo());
    const auto askedForNext = [this] { return !backend.Requests("media/PipsPondPoster.png").empty(); };
    // A loop count of 1 means two showings of 30 seconds, 60 in all. These frames add up to 59
    // seconds, and the 200 after them reach 79, by which time the next picture has been requested.
    RunFrames(590, 0.1f);
    EXPECT_FALSE(askedForNext());
    RunFrames(200, 0.1f);
    EXPECT_TRUE(askedForNext());
}

TEST_F(HouseAdTest, AVideoThatIsNotReadyInTimeFallsBackToItsPicture) {
    Start();
    ShowAmbient();
    RunFrames(1, 0);
    // One frame of 0.1 seconds at this scale moves game time on by 100 seconds, while the decoder
    // gets hardly any real time to deliver a picture. The scale goes back to 1 before the wait for
    // the backup image.
    Time::SetScale(1000);
    RunFrames(1, 0.1f);
    Time::SetScale(1);
    ASSERT_TRUE(Eventually([] { return !!FindOnScreen("Picture"); }));
    EXPECT_FALSE(ShowsVideo());
}

TEST_F(HouseAdTest, AdsOfNoLengthTakeAFrameEach) {
    Serve(R"({"ads": {"Ambient": [{"name": "gap", "status": "empty"}]}})");
    Start();
    ShowAmbient();
    // The list holds a single ad that takes no time. If the next turn began within the same frame,
    // that frame would never end and these calls would not return.
    RunFrames(10);
    EXPECT_FALSE(FindOnScreen("Picture"));
}

// The parameter names the place to test, so that ambient ads and banners go through the same body.
struct PicturesOfNoLength : HouseAdTest, testing::WithParamInterface<const char*> {};

TEST_P(PicturesOfNoLength, TakeTurnsNoFasterThanOneASecond) {
    Serve(R"({"locations": {"Banner": {"custom_settings": {"adsBeforeFirst": 0, "adsBetween": 0}}}, "ads": {
        "Ambient": [{"backup_image_url": "MoonMolesPoster.png"}, {"backup_image_url": "PipsPondPoster.png"}],
        "Banner": [{"backup_image_url": "MoonMolesPoster.png"}, {"backup_image_url": "PipsPondPoster.png"}]}})");
    // A display time of zero would let pictures change on each frame if no lower limit applied.
    backend.Override("Configs/GameSettings", R"({"crossPromotionGlobalSettings": {"imageBackupDisplayTime": 0}})");
    Start();
    // A day on, no picture on disk is fresh any more, so each turn fetches its own.
    SkipTime(86'400'000);
    // The parameter is a C string, and the view makes this a comparison of text instead of
    // pointers.
    if (std::string_view(GetParam()) == "Ambient")
        ShowAmbient();
    else
        Darivezu::Ads()->SetBannerAdsEnabled(true);
    RunFrames(600);
    const std::size_t fetched =
        backend.Requests("media/MoonMolesPoster.png").size() + backend.Requests("media/PipsPondPoster.png").size();
    // At 60 frames a second this was ten seconds. One picture at the start and one for each second
    // make at most 11 fetches, and the lower bound shows that the turns do go on.
    EXPECT_GE(fetched, 5u);
    EXPECT_LE(fetched, 11u);
}

INSTANTIATE_TEST_SUITE_P(, PicturesOfNoLength, testing::Values("Ambient", "Banner"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HouseAdTest, TheBootAdNeedsAnEarlierAnswerAndCountsDownToItsCross) {
    Serve(R"({"locations": {"Boot": {"custom_settings": {"bootsBeforeFirst": 0}}}})");
    // The first run has no stored answer to choose an ad from and shows no popup. It leaves one
    // behind for the second run, which shows its ad right after booting.
    InEarlierRun([this] {
        Start();
        EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    });
    Boot();
    EXPECT_EQ(TextOnScreen("Timer"), "3");
    EXPECT_FALSE(FindOnScreen("CloseButton"));
    RunSeconds(2.5f);
    // Half a second of the three is left, and the label rounds it up.
    EXPECT_EQ(TextOnScreen("Timer"), "1");
    ASSERT_TRUE(Tap("CloseButton"));
    RunSeconds(1);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(HouseAdTest, AHouseAdTakesAnInterstitialsPlaceAndThenCoolsDown) {
    Serve(R"({"locations": {"Interstitial": {"custom_settings": {"adsBeforeFirst": 0, "adsBetween": 0}}}})");
    Start();
    int finished = 0;
    RequestInterstitial([&] { ++finished; });
    ASSERT_TRUE(Tap("CloseButton"));
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    // The counts allow a house ad each time, yet 200 seconds later the request still goes to the
    // mediated ad, which is the one with "CloseAd". So the pause between house ads is a rule apart
    // from the counters.
    SkipTime(200000);
    RequestInterstitial([&] { ++finished; });
    EXPECT_TRUE(Tap("CloseAd"));
}

TEST_F(HouseAdTest, WithoutTemplatesMediatedAdsShowInstead) {
    Serve(R"({"locations": {"Interstitial": {"custom_settings": {"adsBeforeFirst": 0}},
                            "Banner": {"custom_settings": {"adsBeforeFirst": 0}}}})");
    // An empty component has no templates to build an ad from. The counts served above would let a
    // house ad come first, so the missing templates are what decides here.
    EditRootComponents([](JsonTable& components) { components.Set("CrossPromotionInterface", JsonTable()); });
    Start();
    RequestInterstitial({});
    EXPECT_TRUE(Tap("CloseAd"));
    Darivezu::Ads()->SetBannerAdsEnabled(true);
    RunSeconds(6);
    EXPECT_EQ(TextOnScreen("Strip"), "TEST AD");
}

TEST_F(HouseAdTest, HouseBannersAndMediatedOnesTakeTurns) {
    Start();
    Darivezu::Ads()->SetBannerAdsEnabled(true);
    // There may be no strip while one banner gives way to the next, so its presence is tested
    // before its text is read.
    for (const char* text : {"TEST AD", "PLAY NOW", "TEST AD"})
        EXPECT_TRUE(RunUntil([&] { return FindOnScreen("Strip") && TextOnScreen("Strip") == text; }, 40)) << text;
}

} // namespace
