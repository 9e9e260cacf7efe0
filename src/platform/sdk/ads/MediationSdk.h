#pragma once

#include "platform/scene/Event.h"

#include <string>
#include <vector>

/// The ad-mediation service in its test mode: it shows a card or a banner that is marked as a test ad.
/// Stand-in service "Mediation". It runs on real time and never calls back inside a call. Every show ends in exactly
/// one closed or show-failed event.
namespace MediationSdk {

inline constexpr int ERROR_NO_FILL = 508;
inline constexpr int ERROR_NO_INTERNET = 520;

enum class AdUnit { INTERSTITIAL, REWARDED_VIDEO, BANNER };
enum class BannerSize { REGULAR, LARGE, RECTANGLE, SMART };
enum class BannerPosition { TOP = 1, BOTTOM };

struct Error {
    int code = 0;
    std::string description;
};

struct Placement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

struct InterstitialEvents {
    static inline Event<> ready, showSucceeded, clicked, opened, closed;
    static inline Event<const Error&> loadFailed, showFailed;
};

struct RewardedVideoEvents {
    static inline Event<> opened, closed, started, ended;
    static inline Event<bool> availabilityChanged;
    static inline Event<const Placement&> rewarded, clicked;
    static inline Event<const Error&> showFailed;
};

struct BannerEvents {
    static inline Event<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
    static inline Event<const Error&> loadFailed;
};

void SetUserId(const std::string& userId);
void Initialise(const std::string& appKey, AdUnit unit);
void SetConsent(bool consented);
void SetPaused(bool paused);
bool IsPlacementCapped(const std::string& placement);

void LoadInterstitial();
bool IsInterstitialReady();
void ShowInterstitial(const std::string& placement);

bool IsRewardedVideoAvailable();
void ShowRewardedVideo(const std::string& placement);

/// Shows the banner once it has loaded, in place of any earlier one.
void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement = "");
void DestroyBanner();

/// What the service's own console decides, and what a viewer does.
namespace Console {

enum class Happening { OPENED, CLICKED, REWARDED, CLOSED, FAILED };

struct Step {
    Happening happening;
    /// Real seconds after the show was asked for.
    float at = 0;
};

/// Whether there are ads of that kind to be had; there are at first.
void SetFill(AdUnit unit, bool filled);
void Cap(const std::string& placement);
/// Has one coming show go like this, with no card. Scripts are used up in the order given.
void ScriptShow(std::vector<Step> steps);

} // namespace Console

} // namespace MediationSdk
