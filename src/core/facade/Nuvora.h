#pragma once

#include "analytics/named/AnalyticsHandler.h"
#include "core/audio/AudioManager.h"
#include "core/haptics/HapticType.h"
#include "core/save/SaveAct.h"
#include "platform/math/Format.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace NuGameSettings {
class GameSettings;
}

/// Short calls for the services that the game uses most. Each goes through `Darivezu`, and throws when its
/// group is not registered yet.
class Nuvora {
public:
    static void EnableBannerAds(bool enabled);
    /// Calls `success` for a video watched to its end and `fail`, if given, otherwise; a failure is explained in the
    /// info pop-up first. Offline only that pop-up opens, and neither is called.
    static void ShowRewardAd(const std::string& location, std::function<void()> success,
                             std::function<void()> fail = {});
    /// Shows an interstitial if one is due there, and calls `finished` when the game may go on. Defined beside the
    /// `InterstitialManager`, which the core must not include.
    static void ShowInterstitialAd(const std::string& location, std::function<void()> finished);
    /// Opens the rate-us prompt when it is due.
    static void ShowRateUs();

    /// Whether play may start. If not, a pop-up asks for a connection, and the callback runs when it closes.
    static bool CheckCanPlay(std::function<void()> closeCallback = {});
    static bool IsInAirplaneMode();

    static std::string GetLocalisedText(const std::string& key);
    /// The text with its "{0}", "{1}" and so on filled in.
    static std::string GetLocalisedText(const std::string& key, const std::vector<FormatArgument>& formatting);

    /// The settings in force. Include the group of blocks that you read from `settings/blocks/`.
    static std::shared_ptr<NuGameSettings::GameSettings> GetGameSettings();

    static void SendEvent(const std::string& eventName);
    static void SendProgressionEvent(int level, int stage, NuAnalytics::AnalyticsHandler::ProgressPhase phase,
                                     NuAnalytics::AnalyticsHandler::ProgressState progressState, int score);
    /// Counts, for analytics, one more offer of a reward ad.
    static void IncreaseRewardAdOfferedCount();

    /// Sound and haptics; see `Darivezu::AudioAccess` and `Darivezu::HapticsAccess`.
    static void PlaySFX(const NuAudio::AudioClipReference& clipRef, uint64_t delay = 0, bool force = true,
                        bool looping = false, std::function<void()> callback = {},
                        int channel = NuAudio::AudioManager::CHANNEL_SFX, float pitch = 1);
    static void PlayMusic(const NuAudio::AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                          std::function<void()> callback, int channel, float pitch);
    static void StopSFX(int channel);
    static void PlayOneShotSFX(const NuAudio::AudioClipReference& clip, float volume = 1,
                               int channel = NuAudio::AudioManager::CHANNEL_SFX, float pitch = 1);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);
    static void TriggerHaptics(NuHaptics::HapticType type);
    static void TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                    NuHaptics::HapticType hapticType, bool useRealTime);

    /// Opens the special offer due at that place, if there is one, also over other pop-ups.
    static bool TryToShowSpecialOfferAtLocation(const std::string& location);

    static void RecordNewPlay();

    /// Opens the info pop-up; an empty text keeps its own.
    static void ShowPopUpInfo(std::function<void()> closedCallback = {}, const std::string& overrideBodyText = "");

    /// Writes every changed save bucket to disk; while an act lives, at the act's end.
    static void Save();
    /// Begins an act of the player, which saves once, whole, when it ends; see `NuCore::SaveData::SaveAct`.
    [[nodiscard]] static NuCore::SaveData::SaveAct BeginAct();

    /// The save store. `bucketKey` is an item key that some bucket registers.
    static int GetInt(const std::string& bucketKey, int defaultValue = 0, const std::string& subKey = "");
    static int64_t GetLong(const std::string& bucketKey, int64_t defaultValue = 0, const std::string& subKey = "");
    static float GetFloat(const std::string& bucketKey, float defaultValue = 0, const std::string& subKey = "");
    static bool GetBool(const std::string& bucketKey, bool defaultValue = false, const std::string& subKey = "");
    static std::string GetString(const std::string& bucketKey, const std::string& defaultValue = "",
                                 const std::string& subKey = "");
    static void SetInt(const std::string& bucketKey, int value, const std::string& subKey = "");
    static void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    static void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    static void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    static void SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey = "");
    /// Adds to a saved integer, and returns the sum, which stops at the ends of the range.
    static int IncrementAndSetInt(const std::string& bucketKey, const std::string& subKey = "", int increment = 1);
};
