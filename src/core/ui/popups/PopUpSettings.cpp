/*
 * Shows the settings held by the audio and haptics services and changes them on a press. OnStart
 * places both switches from the stored values, then reports the opening. Each toggle handler reads
 * the value from its service and writes the opposite back, and only then slides the switch, asks
 * for a sound and sends the event. The remaining handlers open a mail or a link, or close the
 * pop-up through the base class.
 */
#include "core/ui/popups/PopUpSettings.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/ParamValues.h"
#include "analytics/named/Params.h"
#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/haptics/HapticsAccess.h"
#include "core/ui/UIAnimator.h"
#include "platform/content/Fields.h"
#include "platform/device/Links.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "server/ServerAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuUserInterface {

namespace {

using namespace NuAnalytics;

void ReportToggle(const char* eventName, bool on) {
    Darivezu::Analytics()->SendEvent(eventName, Params::STATUS, on ? ParamValues::ON : ParamValues::OFF);
}

} // namespace

void PopUpSettings::Describe(Fields<PopUpSettings>& fields) {
    fields.Base<PopUpBase>()
        .Add("soundToggle", &PopUpSettings::m_soundToggle)
        .Add("hapticToggleGroup", &PopUpSettings::m_hapticToggleGroup)
        .Add("hapticToggle", &PopUpSettings::m_hapticToggle)
        .Add("feedbackButton", &PopUpSettings::m_feedbackButton)
        .Add("privacyPolicyButton", &PopUpSettings::m_privacyPolicyButton)
        .Action("OnSoundTogglePressed", &PopUpSettings::OnSoundTogglePressed)
        .Action("OnHapticTogglePressed", &PopUpSettings::OnHapticTogglePressed)
        .Action("OnEmailPressed", &PopUpSettings::OnEmailPressed)
        .Action("OnPrivacyPolicyPressed", &PopUpSettings::OnPrivacyPolicyPressed)
        .Action("OnClosePressed", &PopUpSettings::OnClosePressed);
}

void PopUpSettings::OnStart() {
    ConfigureSound();
    ConfigureHaptic();
    ConfigureFeedback();
    ConfigurePrivacyPolicy();
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::SETTINGS_PRESSED);
    Darivezu::Audio()->PlayButtonSound(true);
}

void PopUpSettings::ConfigureSound() {
    if (m_soundToggle)
        m_soundToggle->PlayAnimation(Darivezu::Audio()->SFXEnabled() ? ANIM_ON : ANIM_OFF);
}

void PopUpSettings::ConfigureHaptic() {
    // Without haptics support the whole group is hidden. If the switch is part of it, the request
    // below returns false and nothing plays, as PlayAnimation needs an active object.
    m_hapticToggleGroup->SetActive(Darivezu::Haptics()->GetSupported());
    m_hapticToggle->PlayAnimation(Darivezu::Haptics()->GetEnabled() ? ANIM_ON : ANIM_OFF);
}

void PopUpSettings::OnSoundTogglePressed() {
    // The pop-up keeps no copy of the setting: a stored off makes this true, so effects are
    // enabled, ON is reported and SlideOn plays. It is written before the sound is requested, so
    // the audio service already holds the new value.
    const bool on = !Darivezu::Audio()->SFXEnabled();
    Darivezu::Audio()->SetSFXEnabled(on);
    ReportToggle(NuAnalytics::Events::SOUND_TOGGLED, on);
    if (m_soundToggle)
        m_soundToggle->PlayAnimation(on ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    Darivezu::Audio()->PlayButtonSound(on);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool on = !Darivezu::Haptics()->GetEnabled();
    Darivezu::Haptics()->SetEnabled(on);
    m_hapticToggle->PlayAnimation(on ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    Darivezu::Audio()->PlayButtonSound(on);
    ReportToggle(NuAnalytics::Events::HAPTIC_TOGGLED, on);
}

void PopUpSettings::OnEmailPressed() {
    if (!Reachability::IsOnline()) {
        Darivezu::Core()->ShowPopUpInfo();
        return Darivezu::Audio()->PlayButtonSound(false);
    }
    const std::string subject =
        Nuvora::GetLocalisedText("SettingsScreen.EmailSubject", {Nuvora::GetLocalisedText("Generic.GameName")});
    const std::string body = Nuvora::GetLocalisedText("SettingsScreen.EmailBody", {Darivezu::Server()->GetPlayerID()});
    // Subject and body are escaped one by one before joining, so the separators of the address
    // itself stay plain: the subject "Hi there" gives "?subject=Hi%20there&body=".
    Links::Open("mailto:" + Nuvora::GetLocalisedText("SettingsScreen.EmailRecipient") +
                "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
    Darivezu::Audio()->PlayButtonSound(true);
}

std::string PopUpSettings::MyEscapeURL(const std::string& url) {
    return Url::EscapeSegment(url);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    // When the game settings hold no gdpr block, the press does nothing.
    if (const auto gdpr = Nuvora::GetGameSettings()->gdpr)
        Links::Open(gdpr->privacyPolicyLink);
}

void PopUpSettings::OnClosePressed() {
    // With no outro to play, Close has already asked for this object's destruction when it
    // returns, so the line after it uses no member. Unlike OnClosedPopUpPressed, this route sets
    // no close type.
    Close();
    Darivezu::Audio()->PlayButtonSound(false);
}

} // namespace NuUserInterface
