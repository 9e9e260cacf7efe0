/*
 * Gives game code short static calls that fetch a group's access object from `Darivezu` and hand
 * the arguments on. No state is kept here: settings, saved values, sound and ads live behind the
 * access objects, so the groups must be registered before the first call. Some calls add a step of
 * their own, such as filling in text, adding to a saved number without overflow, or turning the
 * outcome of a video into callbacks and a pop-up. Those build on the simpler calls here, so a
 * change to `GetLocalisedText`, `ShowPopUpInfo`, `GetInt` or `SetInt` reaches them too.
 */
#include "core/facade/Nuvora.h"

#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/haptics/HapticsAccess.h"
#include "core/localisation/LocalisationAccess.h"
#include "core/stats/UseStatsManager.h"
#include "market/MarketAccess.h"
#include "platform/math/Math.h"
#include "platform/net/Reachability.h"
#include "rating/RatingAccess.h"
#include "settings/GameSettingsAccess.h"

bool Nuvora::CheckCanPlay(std::function<void()> closeCallback) {
    return Darivezu::Core()->CheckForConnectionToPlay(std::move(closeCallback));
}

bool Nuvora::IsInAirplaneMode() {
    return Darivezu::Core()->IsAirplaneMode();
}

std::string Nuvora::GetLocalisedText(const std::string& key) {
    return Darivezu::Localisation()->GetLocalisedString(key);
}

// Looks the key up first and formats the result, so the placeholders belong in the localised text
// and not in the key: "Level {0}" with 7 becomes "Level 7".
std::string Nuvora::GetLocalisedText(const std::string& key, const std::vector<FormatArgument>& formatting) {
    return Format(GetLocalisedText(key), formatting);
}

// The pointer is shared, so the settings object stays alive for as long as a caller holds it.
std::shared_ptr<NuGameSettings::GameSettings> Nuvora::GetGameSettings() {
    return Darivezu::GameSettings()->GetGameSettings();
}

void Nuvora::SendEvent(const std::string& eventName) {
    Darivezu::Analytics()->SendEvent(eventName);
}

void Nuvora::SendProgressionEvent(int level, int stage, NuAnalytics::AnalyticsHandler::ProgressPhase phase,
                                  NuAnalytics::AnalyticsHandler::ProgressState progressState, int score) {
    Darivezu::Analytics()->SendProgressionEvent(level, stage, phase, progressState, score);
}

void Nuvora::IncreaseRewardAdOfferedCount() {
    // The count is kept in the analytics event itself, so it is read from there and written back
    // one higher: 2 becomes 3.
    const auto offers = Darivezu::Analytics()->GetOrJoinEvent<NuAnalytics::RewardAdOfferedSchema>();
    offers->SetOfferedCount(offers->OfferedCount() + 1);
}

void Nuvora::PlaySFX(const NuAudio::AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                     std::function<void()> callback, int channel, float pitch) {
    Darivezu::Audio()->PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Nuvora::PlayMusic(const NuAudio::AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                       std::function<void()> callback, int channel, float pitch) {
    Darivezu::Audio()->PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

// The channel number alone decides what stops; nothing here limits it to sound effects.
void Nuvora::StopSFX(int channel) {
    Darivezu::Audio()->Stop(channel);
}

void Nuvora::PlayOneShotSFX(const NuAudio::AudioClipReference& clip, float volume, int channel, float pitch) {
    Darivezu::Audio()->PlayOneShotSFX(clip, volume, channel, pitch);
}

void Nuvora::SetChannelVolume(int channel, float volume) {
    Darivezu::Audio()->SetChannelVolume(channel, volume);
}

void Nuvora::SetChannelVolumeInTime(int channel, float volume, float time) {
    Darivezu::Audio()->SetChannelVolumeInTime(channel, volume, time);
}

void Nuvora::TriggerHaptics(NuHaptics::HapticType type) {
    Darivezu::Haptics()->Trigger(type);
}

void Nuvora::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, NuHaptics::HapticType hapticType,
                                 bool useRealTime) {
    Darivezu::Haptics()->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
}

bool Nuvora::TryToShowSpecialOfferAtLocation(const std::string& location) {
    return Darivezu::Market()->TryToShowSpecialOfferAtLocation(location, true);
}

void Nuvora::RecordNewPlay() {
    Darivezu::Core()->GetUseStats()->RecordANewPlay();
}

void Nuvora::ShowPopUpInfo(std::function<void()> closedCallback, const std::string& overrideBodyText) {
    Darivezu::Core()->ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

void Nuvora::Save() {
    Darivezu::Core()->SaveBucketData();
}

// The caller must keep the result in a named variable, because the act lasts as long as that
// object. A discarded one would end before any change was made.
NuCore::SaveData::SaveAct Nuvora::BeginAct() {
    return Darivezu::Core()->BeginAct();
}

int Nuvora::GetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey) {
    return Darivezu::Core()->GetInt(bucketKey, defaultValue, subKey);
}

int64_t Nuvora::GetLong(const std::string& bucketKey, int64_t defaultValue, const std::string& subKey) {
    return Darivezu::Core()->GetLong(bucketKey, defaultValue, subKey);
}

float Nuvora::GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey) {
    return Darivezu::Core()->GetFloat(bucketKey, defaultValue, subKey);
}

// A sub-key must come third, after a default. A string literal in second place still compiles,
// since a pointer converts to `bool`, and would be taken as a default of true.
bool Nuvora::GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey) {
    return Darivezu::Core()->GetBool(bucketKey, defaultValue, subKey);
}

// Default and sub-key are both strings, so the compiler does not notice when they are swapped.
std::string Nuvora::GetString(const std::string& bucketKey, const std::string& defaultValue,
                              const std::string& subKey) {
    return Darivezu::Core()->GetString(bucketKey, defaultValue, subKey);
}

void Nuvora::SetInt(const std::string& bucketKey, int value, const std::string& subKey) {
    Darivezu::Core()->SetInt(bucketKey, value, subKey);
}

void Nuvora::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey) {
    Darivezu::Core()->SetLong(bucketKey, value, subKey);
}

void Nuvora::SetFloat(const std::string& bucketKey, float value, const std::string& subKey) {
    Darivezu::Core()->SetFloat(bucketKey, value, subKey);
}

void Nuvora::SetBool(const std::string& bucketKey, bool value, const std::string& subKey) {
    Darivezu::Core()->SetBool(bucketKey, value, subKey);
}

// Here too the value and the sub-key are both strings, and only their order tells them apart.
void Nuvora::SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey) {
    Darivezu::Core()->SetString(bucketKey, value, subKey);
}

int Nuvora::IncrementAndSetInt(const std::string& bucketKey, const std::string& subKey, int increment) {
    // The sum is taken in 64 bits, where two `int` values cannot overflow, and only then cut to
    // the range of `int`: 2147483647 plus 1 stays 2147483647. A key with no saved value counts
    // from 0.
    const int sum = Math::Saturate(int64_t{GetInt(bucketKey, 0, subKey)} + increment);
    SetInt(bucketKey, sum, subKey);
    return sum;
}

void Nuvora::EnableBannerAds(bool enabled) {
    Darivezu::Ads()->SetBannerAdsEnabled(enabled);
}

void Nuvora::ShowRewardAd(const std::string& location, std::function<void()> success, std::function<void()> fail) {
    using NuAds::Ads::VideoResult;
    // Checked before the ads are asked, so an offline player gets the pop-up with its own text.
    if (!Reachability::IsOnline())
        return ShowPopUpInfo();
    // The callbacks move into the handler because the result may come after this call has
    // returned. `success` is called without a check, so it must not be empty.
    Darivezu::Ads()->ShowRewardAd(location, [success = std::move(success), fail = std::move(fail)](VideoResult result) {
        if (result == VideoResult::Finished)
            return success();
        // A skipped video needs no explanation. `Failed` gets the text about no ad to show, and
        // other results pass an empty text, which leaves the pop-up's own.
        if (result != VideoResult::Skipped)
            ShowPopUpInfo({}, result == VideoResult::Failed ? GetLocalisedText("PopupNoConnection.NoAdToShow") : "");
        // Runs without waiting for the pop-up to close, since that was opened with an empty
        // callback.
        if (fail)
            fail();
    });
}

void Nuvora::ShowRateUs() {
    Darivezu::Rating()->TryShowRatingPopUp();
}
