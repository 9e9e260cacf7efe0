/*
 * Times the appearance of the payout buttons, chooses between the double and triple offers, and
 * carries each press through to the owner's callbacks. The long Config stores everything and
 * starts the two delays. A press goes to OnButtonPressed, and its ending, at once for a collect or
 * after the video, is built by Completion. A saved count for each earnings type links one showing
 * to the next: Completion raises or clears it, and TryShowTriple reads it.
 */
#include "gameplay/rewards/VideoEarningsButtons.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/TimeUtils.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "platform/content/Fields.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "settings/blocks/GameplaySettings.h"

using GameplaySaveKeys::DOUBLE_BUTTON_IGNORE_COUNT;
using NuGameplay::CoroutineUtils::DelayRealtime;

namespace {

// 1900 gives 1, and 900 gives 0, meaning no delay.
float WholeSeconds(int64_t milliseconds) {
    // NOLINTNEXTLINE(bugprone-integer-division): the rest is dropped on purpose
    return static_cast<float>(milliseconds / NuCore::Utils::TimeUtils::SECOND);
}

void ResetIgnoreCount(const std::string& earningsType) {
    Nuvora::SetInt(DOUBLE_BUTTON_IGNORE_COUNT, 0, earningsType);
}

} // namespace

void VideoEarningsButtons::ButtonConfig::Describe(Fields<ButtonConfig>& fields) {
    fields.Add("anim", &ButtonConfig::anim)
        .Add("text", &ButtonConfig::text)
        .Add("button", &ButtonConfig::button)
        .Add("visual", &ButtonConfig::visual);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(const std::string& value) const {
    if (text)
        text->SetText(value);
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(const std::string& state) const {
    anim->PlayAnimation(state);
}

void VideoEarningsButtons::Describe(Fields<VideoEarningsButtons>& fields) {
    fields.Add("doubleButton", &VideoEarningsButtons::m_doubleButton)
        .Add("tripleButton", &VideoEarningsButtons::m_tripleButton)
        .Add("collectButton", &VideoEarningsButtons::m_collectButton)
        .Action("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed)
        .Action("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed)
        .Action("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(int64_t amount, Settings settings, ClickCallback onButtonClicked,
                                  SuccessCallback onVideoSuccess, bool forceTriple, std::function<void()> onAdFailed,
                                  float claimDelayOverrideSeconds) {
    // Checked before anything is stored, so a failed call leaves the earlier setup as it was.
    if (!settings)
        throw std::invalid_argument("the earnings buttons need their settings");
    // Also lifts the lock, and sets the amount that the button texts below need.
    Config(amount, std::move(onButtonClicked));
    m_settings = std::move(settings);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);

    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    StartRoutine(DelayRealtime(WholeSeconds(m_settings->doubleTripleButtonDelayTime),
                               [this, forceTriple] { TryShowTriple(forceTriple); }));
    // The default of -1, and 0 as well, leave the settings' delay in force.
    ShowCollectButton(claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds
                                                    : WholeSeconds(m_settings->collectButtonDelayTime));
}

// Settings and video callbacks from an earlier long Config stay in force. If there were none, a
// collect still completes but is not counted, and a video press ends after the click callback and
// sound.
void VideoEarningsButtons::Config(int64_t amount, ClickCallback onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
    m_locked = false;
}

bool VideoEarningsButtons::HasInternetConnection() {
    return Reachability::IsOnline();
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const {
    return m_settings ? Nuvora::GetInt(DOUBLE_BUTTON_IGNORE_COUNT, 0, m_settings->earningsType) : 0;
}

// The lock is tested only on entry, so an owner that calls Lock from its click callback stops
// later presses but not this one.
void VideoEarningsButtons::OnButtonPressed(ButtonTypePressed type) {
    if (m_locked)
        return;
    // A video press while offline ends here, before the owner hears of it; a collect needs no
    // connection.
    if (type != ButtonTypePressed::COLLECT && !HasInternetConnection())
        return Nuvora::ShowPopUpInfo();
    // Called through a copy, since the owner may call Config from inside it and replace the
    // member.
    if (const ClickCallback clicked = m_onButtonClicked)
        clicked(type);
    Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().ButtonPositive);

    if (type == ButtonTypePressed::COLLECT)
        return Completion(type)();
    if (!m_settings)
        return;
    // Before the request, whose answer may come at once and count the offer again.
    if (type == ButtonTypePressed::TRIPLE)
        ResetIgnoreCount(m_settings->earningsType);
    Nuvora::ShowRewardAd(type == ButtonTypePressed::TRIPLE ? m_settings->adLocationTriple
                                                           : m_settings->adLocationDouble,
                         Completion(type), m_onAdFailed);
}

std::function<void()> VideoEarningsButtons::Completion(ButtonTypePressed type) const {
    // Everything is captured at the press, so a later Config does not change how a video already
    // requested is settled.
    return [type, settings = m_settings, offeringTriple = m_offeringTriple, success = m_videoSuccess] {
        // Collecting counts as passing up the double, and a watched double leaves the count alone.
        // With a target of 3, three collects bring the triple at the next showing.
        if (settings && type != ButtonTypePressed::DOUBLE)
            Nuvora::IncrementAndSetInt(DOUBLE_BUTTON_IGNORE_COUNT, settings->earningsType);
        // Comes after the increment so that it wins. Collecting on a triple offer at count 3 makes
        // 4, then 0, and the double is back next time; without this setting it stays 4 and the
        // triple is offered again.
        if (settings && offeringTriple && settings->resetDoubleIgnoreCount)
            ResetIgnoreCount(settings->earningsType);
        if (success)
            success(type, static_cast<int>(type));
    };
}

// Runs when the delay ends, so the offer's text has any amount set by UpdateAmount in the
// meantime. A target of 0 gives the triple every time.
void VideoEarningsButtons::TryShowTriple(bool forceTriple) {
    m_offeringTriple = forceTriple || GetNumberOfTimesIgnoredDouble() >= m_settings->ignoreDoubleTargetShowTriple;
    Nuvora::IncreaseRewardAdOfferedCount();
    m_doubleButton.SetActive(!m_offeringTriple);
    m_tripleButton.SetActive(m_offeringTriple);
    const ButtonConfig& offer = m_offeringTriple ? m_tripleButton : m_doubleButton;
    offer.SetButtonText(
        Nuvora::GetLocalisedText(m_offeringTriple ? "Generic.TripleButton" : "Generic.DoubleButton", {m_amount}));
    offer.SetButtonInteractable(true);
}

void VideoEarningsButtons::ShowCollectButton(float delay) {
    StartRoutine(DelayRealtime(delay, [this] { m_collectButton.SetActive(true); }));
    // Set at once rather than after the delay, so the text is ready when the button appears, with
    // the amount as it was at Config.
    m_collectButton.SetButtonText(Nuvora::GetLocalisedText("Generic.CollectButton", {m_amount}));
}
