/*
 * Plays an ad service whose outcomes are raised as events from `StandIn::AnswerLater`, on a later
 * frame. Both kinds of full-screen show go through `Show`, which chooses between an error, a
 * script queued by the console, and a card built from a template. What happens to the card comes
 * back through a callback to `Report`, which turns it into the events of its unit. Banners take a
 * path of their own, where a request number lets a removal cancel loads still pending. Fill, caps,
 * scripts and the current card and banner are shared file-level state, used without a lock.
 */
#include "platform/sdk/ads/MediationSdk.h"

#include "platform/content/Template.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/StandIn.h"
#include "platform/sdk/ads/TestAd.h"

#include <array>
#include <deque>
#include <set>

namespace MediationSdk {

namespace {

using Console::Happening;

constexpr const char* SERVICE = "Mediation";
// Indexed by `AdUnit`, so the order must follow the enum. The names also choose the template and
// form the `Show...` entries in the journal.
constexpr std::array UNIT_NAMES{"Interstitial", "RewardedVideo", "Banner"};
// Width and height by `BannerSize`, in the enum's order: `RECTANGLE` comes third, 900 by 750.
constexpr std::array<Vector2, 4> BANNER_SIZES{{{960, 150}, {960, 270}, {900, 750}, {1080, 150}}};

std::set<AdUnit> s_unfilled;
std::set<std::string> s_capped;
std::deque<std::vector<Console::Step>> s_scripts;
bool s_interstitialReady = false;
bool s_interstitialLoading = false;
// Not reset in this namespace: `Show` counts on the handle testing false once the card's object is
// destroyed.
Handle<SceneObject> s_card;
Handle<SceneObject> s_banner;
// Goes up with each removal. A load remembers the number it saw and gives up when it no longer
// matches.
int s_bannerRequest = 0;

const char* NameOf(AdUnit unit) {
    return UNIT_NAMES[static_cast<std::size_t>(unit)];
}

// The connection is checked before the fill, so a unit without ads that is also offline gives 520,
// not 508.
std::optional<Error> WhyNot(AdUnit unit) {
    if (!Reachability::IsOnline())
        return Error{ERROR_NO_INTERNET, "No internet connection"};
    if (s_unfilled.contains(unit))
        return Error{ERROR_NO_FILL, "No ads to show"};
    return std::nullopt;
}

// Takes the two full-screen units only: whatever is not an interstitial counts as a rewarded
// video.
void Fail(AdUnit unit, const Error& error) {
    (unit == AdUnit::INTERSTITIAL ? InterstitialEvents::showFailed : RewardedVideoEvents::showFailed).Raise(error);
}

// One happening can raise two events, in the order written. An interstitial's card also reports
// REWARDED when its time is up, and that raises nothing.
void Report(AdUnit unit, const std::string& placement, Happening happening) {
    const bool video = unit == AdUnit::REWARDED_VIDEO;
    const Placement reward{placement, "Reward", 1};
    switch (happening) {
    case Happening::OPENED:
        (video ? RewardedVideoEvents::opened : InterstitialEvents::opened).Raise();
        (video ? RewardedVideoEvents::started : InterstitialEvents::showSucceeded).Raise();
        break;
    case Happening::CLICKED:
        video ? RewardedVideoEvents::clicked.Raise(reward) : InterstitialEvents::clicked.Raise();
        break;
    case Happening::REWARDED:
        if (video) {
            RewardedVideoEvents::ended.Raise();
            RewardedVideoEvents::rewarded.Raise(reward);
        }
        break;
    case Happening::CLOSED:
        (video ? RewardedVideoEvents::closed : InterstitialEvents::closed).Raise();
        break;
    case Happening::FAILED:
        Fail(unit, {ERROR_NO_FILL, "No ads to show"});
        break;
    }
}

// `Begin` calls `report` with OPENED before this returns, so a callback that raised events
// directly would do so inside the caller's own call.
Handle<SceneObject> Present(AdUnit unit, std::function<void(Happening)> report) {
    const Handle<SceneObject> view = Template(fmt::format("Engine/TestAds/{}", NameOf(unit))).Instantiate();
    view->KeepAcrossLoads();
    view->GetComponent<TestAd>()->Begin(std::move(report));
    return view;
}

void Show(AdUnit unit, const std::string& placement, std::optional<Error> error) {
    StandIn::Record(SERVICE, fmt::format("Show{}", NameOf(unit)), placement);
    // Unit and placement are copied because the answers run after `Show` has returned. The default
    // delay lets one lambda serve both as the card's callback and for the timed steps of a script.
    const auto report = [unit, placement](Happening happening, float seconds = 0) {
        StandIn::AnswerLater([=] { Report(unit, placement, happening); }, seconds);
    };
    // An error found earlier wins over this one. A show refused here leaves the scripts alone, so
    // the next one in line waits for a later show.
    if (!error && s_card)
        error = Error{ERROR_NO_FILL, "Another ad is showing"};
    if (error) {
        StandIn::AnswerLater([unit, error] { Fail(unit, *error); });
    } else if (s_scripts.empty()) {
        s_card = Present(unit, report);
    } else {
        // All steps are queued now, each delay counted from this call: steps at 0 and 5 come on a
        // later frame and after five seconds. Nothing is added to them, so a script has to bring
        // its own CLOSED or FAILED.
        for (const Console::Step& step : s_scripts.front())
            report(step.happening, step.at);
        s_scripts.pop_front();
    }
}

void RemoveBanner() {
    // Raised even with no banner on the screen, so that a load not yet answered is dropped too.
    ++s_bannerRequest;
    if (s_banner)
        s_banner->Destroy();
}

void ReportBanner(Happening happening) {
    if (happening != Happening::CLICKED)
        return;
    // A real banner leads to a page of its own and back.
    for (Event<>* event : {&BannerEvents::clicked, &BannerEvents::screenPresented, &BannerEvents::screenDismissed})
        StandIn::AnswerLater([event] { event->Raise(); });
}

} // namespace

void SetUserId(const std::string& userId) {
    StandIn::Record(SERVICE, "SetUserId", userId);
}

void Initialise(const std::string& /*appKey*/, AdUnit unit) {
    StandIn::Record(SERVICE, "Initialise", NameOf(unit));
    // The availability is worked out when the answer runs, so it reflects the fill and the
    // connection of that moment.
    if (unit == AdUnit::REWARDED_VIDEO)
        StandIn::AnswerLater([] { RewardedVideoEvents::availabilityChanged.Raise(IsRewardedVideoAvailable()); });
}

void SetConsent(bool consented) {
    StandIn::Record(SERVICE, "SetConsent", consented);
}

void SetPaused(bool paused) {
    StandIn::Record(SERVICE, "SetPaused", paused);
}

// Only tells of the cap. The show calls do not look at it, so a caller has to ask first.
bool IsPlacementCapped(const std::string& placement) {
    return s_capped.contains(placement);
}

void LoadInterstitial() {
    // A load asked for while one is pending is neither journalled nor answered by itself: one
    // `ready` or `loadFailed` serves both.
    if (std::exchange(s_interstitialLoading, true))
        return;
    StandIn::Record(SERVICE, "LoadInterstitial");
    StandIn::AnswerLater([] {
        const std::optional<Error> error = WhyNot(AdUnit::INTERSTITIAL);
        // Both flags are settled before the event goes out, so a listener can load again or show
        // from inside it. A failed load also takes away an interstitial that was ready.
        s_interstitialLoading = false;
        s_interstitialReady = !error;
        error ? InterstitialEvents::loadFailed.Raise(*error) : InterstitialEvents::ready.Raise();
    });
}

bool IsInterstitialReady() {
    return s_interstitialReady;
}

void ShowInterstitial(const std::string& placement) {
    // Any show uses up the loaded interstitial, even one that then fails, so the next needs a new
    // load.
    const bool ready = std::exchange(s_interstitialReady, false);
    Show(AdUnit::INTERSTITIAL, placement, ready ? WhyNot(AdUnit::INTERSTITIAL) : Error{ERROR_NO_FILL, "Not loaded"});
}

bool IsRewardedVideoAvailable() {
    return !WhyNot(AdUnit::REWARDED_VIDEO);
}

void ShowRewardedVideo(const std::string& placement) {
    Show(AdUnit::REWARDED_VIDEO, placement, WhyNot(AdUnit::REWARDED_VIDEO));
}

void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    StandIn::Record(SERVICE, "LoadBanner", placement);
    // The number is captured now and compared when the answer runs. A `DestroyBanner` in between
    // makes the two differ, and the load ends without an event.
    StandIn::AnswerLater([size, position, request = s_bannerRequest] {
        if (request != s_bannerRequest)
            return;
        if (const std::optional<Error> error = WhyNot(AdUnit::BANNER))
            return BannerEvents::loadFailed.Raise(*error);
        // The old banner goes only after the checks have passed: a load that fails leaves it on
        // the screen.
        RemoveBanner();
        s_banner = Present(AdUnit::BANNER, ReportBanner);
        s_banner->GetComponent<TestAd>()->Place(BANNER_SIZES[static_cast<std::size_t>(size)],
                                                position == BannerPosition::TOP);
        BannerEvents::loaded.Raise();
    });
}

void DestroyBanner() {
    StandIn::Record(SERVICE, "DestroyBanner");
    RemoveBanner();
}

void Console::SetFill(AdUnit unit, bool filled) {
    s_unfilled.erase(unit);
    if (!filled)
        s_unfilled.insert(unit);
}

void Console::Cap(const std::string& placement) {
    s_capped.insert(placement);
}

// The queue is shared by both full-screen units: the next show that meets no error takes the front
// script, whichever unit it is for.
void Console::ScriptShow(std::vector<Step> steps) {
    s_scripts.push_back(std::move(steps));
}

} // namespace MediationSdk
