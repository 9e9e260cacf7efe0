/*
 * Works out whether the player may be tracked, and asks for consent where it is needed. The answer
 * rests on the region, the device's tracking setting and the stored reply to the current consent
 * text; UpdateConsent combines them, announces the result and configures the engine's analytics.
 * Replies are also reconciled with the server's record, which waits until both the game settings
 * and the record have arrived, in either order.
 */
#include "consent/GDPRManager.h"

#include "consent/GDPREvents.h"
#include "consent/PopUpGDPR.h"
#include "consent/StoredConsent.h"
#include "core/facade/CoreAccess.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/sdk/ads/AdvertisingId.h"
#include "platform/storage/Ascii.h"
#include "platform/storage/Preferences.h"
#include "settings/GameSettingsAccess.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/ServiceSettings.h"

#include <algorithm>

namespace NuGDPR::GDPR {

using namespace NuCore::Utils;

namespace {

constexpr float ANNOUNCEMENT_DELAY = 2;

auto Settings() {
    return Darivezu::GameSettings()->GetGameSettings()->gdpr;
}

// Sends the answer as it was when scheduled, without working it out again. Two updates within the
// delay therefore lead to two delayed events.
Routine AnnounceLater(bool canTrack) {
    co_await Wait::Seconds(ANNOUNCEMENT_DELAY);
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

} // namespace

void GDPRManager::Initialise(Handle<IDelegate> myDelegate) {
    // Anything but 1 counts as never asked, including a preference that was never written;
    // PopupClosed writes the 1.
    m_gdpr_never_asked = Preferences::GetInt(PREF_GDPR_NEVER_ASKED) != 1;
    m_delegate = myDelegate;
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &GDPRManager::HandleGameSettingsUpdated);
    // Comes before SetGDPRData, because the consent worked out there depends on the region.
    CheckEUCountry();
    RequestAdvertisingIdentifier();
    // Without a delegate there is no text and no pop-up, but the region and the device's tracking
    // setting are still followed.
    if (!m_delegate)
        return;
    SetGDPRData(m_delegate->GetGDPRData());
    if (!m_delegate->ProjectOverrideGDPRShow())
        CheckGPDR();
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    if (pause || !m_delegate)
        return;
    // Asked again on each resume, since the player may have changed the tracking setting while the
    // app was in the background.
    RequestAdvertisingIdentifier();
    if (!m_delegate->ProjectOverrideGDPRShow())
        CheckGPDR();
}

void GDPRManager::CheckGPDR() {
    if (!IsItTimeForGPDR() || !m_delegate || !m_delegate->GetGDPRPopUpTemplate())
        return;
    const auto popUp = NuCore::UI::PopUpBase::ShowPopup<UI::PopUpGDPR>(m_delegate->GetGDPRPopUpTemplate(),
                                                                       Guard(this, [this] { PopupClosed(); }));
    // Marked as shown only if a pop-up really opened, so a failed attempt is repeated at the next
    // check. Once marked, this manager does not open it again.
    if (popUp) {
        popUp->Configure(m_data);
        m_popupShown = true;
    }
}

void GDPRManager::SetConsentRecord(std::shared_ptr<NuServer::GDPRConsentRecord> record) {
    m_record = std::move(record);
    // A record that comes before the game settings is only kept; HandleGameSettingsUpdated takes
    // it up later.
    if (m_hasGameSettings)
        UpdateRecord();
}

bool GDPRManager::HasGivenConsent() const {
    return Settings()->enabled && (!m_data || StoredConsent{m_data->version}.Agreed());
}

bool GDPRManager::HasAnsweredGDPR() const {
    // Outside the listed countries nothing needs asking, which counts as answered. Inside them
    // only a reply to the current version counts: one stored for version "1" does not answer
    // version "2".
    return !m_euCountry || (m_data && StoredConsent{m_data->version}.IsAnswered());
}

void GDPRManager::SetGDPRData(std::shared_ptr<const GDPRData> data) {
    m_data = std::move(data);
    UpdateConsent();
}

void GDPRManager::CheckEUCountry() {
    const std::string region = Ascii::ToUpper(Darivezu::Core()->DeviceGetRegion());
    const std::vector<std::string> countries = Settings()->euCountries;
    // An unknown region is treated as a listed one, so tracking then needs consent. The region was
    // put in upper case, so the list must be too: "de" becomes "DE" and matches only "DE".
    m_euCountry = region.empty() || std::find(countries.begin(), countries.end(), region) != countries.end();
}

void GDPRManager::RequestAdvertisingIdentifier() {
    AdvertisingId::Request(Guard(this, [this](const std::string& identifier, bool trackingEnabled, const std::string&) {
        GotAdvertisingIdentifier(identifier, trackingEnabled);
    }));
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled) {
    const int64_t now = TimeUtils::GetEpochTimeMills();
    m_trackingEnabled = trackingEnabled;
    // With tracking off, the hash is made from the current time, so it does not derive from the
    // device's advertising identifier.
    m_anonymous_idfa = Encryption::CalculateMD5Hash(trackingEnabled ? advertisingId : std::to_string(now));
    const StoredConsent device{DEVICE_CONSENT};
    // Stored only when first known or changed, so the saved time stays that of the last change.
    // UpdateConsentRecord relies on it when comparing with the server.
    if (!device.IsAnswered() || device.Agreed() != trackingEnabled)
        device.Store(trackingEnabled, now);
    UpdateConsent();
}

bool GDPRManager::IsItTimeForGPDR() const {
    return !m_popupShown && m_data && Settings()->enabled && !HasAnsweredGDPR();
}

void GDPRManager::PopupClosed() {
    Preferences::SetInt(PREF_GDPR_NEVER_ASKED, 1);
    m_gdpr_never_asked = false;
    // Reads the stored reply, so the pop-up has to store it before this callback runs.
    UpdateConsent();
}

void GDPRManager::UpdateConsent() {
    // Outside the listed countries tracking is allowed. Inside them both the device and the player
    // must agree: with the device setting on and the pop-up refused, the result is false.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_data && StoredConsent{m_data->version}.Agreed());
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    // Without a helper to run the routine, only the immediate event is sent.
    if (const auto helper = CoroutineHelper::Instance())
        helper->Run(AnnounceLater(canTrack));
    EngineAnalytics::Configure({.enabled = canTrack,
                                .deviceStatistics = canTrack,
                                .limitUserTracking = !canTrack,
                                .performanceReporting = canTrack});
}

void GDPRManager::HandleGameSettingsUpdated() {
    m_server.UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, StoredConsent{DEVICE_CONSENT}.Time());
    // The new settings may carry another list of countries, so the region is judged again.
    CheckEUCountry();
    m_hasGameSettings = true;
    if (m_record)
        UpdateRecord();
}

void GDPRManager::UpdateRecord() {
    if (!m_data)
        return;
    UpdateConsentRecord(StoredConsent{m_data->version}.Agreed(), m_data->version);
    UpdateConsentRecord(m_trackingEnabled, DEVICE_CONSENT);
    // Runs after both records are compared, because a revocation found there changes the stored
    // reply.
    UpdateConsent();
}

// Compares one local answer with the server's entries and sends it when it is newer and different.
// For example, a local yes from time 2000 against a refusal from time 1000 is sent; against a
// refusal from time 3000 it is not.
void GDPRManager::UpdateConsentRecord(bool localAgreed, const std::string& consentId) {
    const StoredConsent stored{consentId};
    const int64_t localTime = stored.Time();
    bool matched = false;
    bool serverAgreed = false;
    // A missing record is treated as an empty list, which leads to the unmatched case at the end.
    for (const auto& element : m_record ? m_record->consents : decltype(m_record->consents)()) {
        if (!element || element->consentID != consentId)
            continue;
        matched = true;
        // A revocation overrides the player's reply. Both flags become false, so the comparison
        // below finds no difference and does not send the old consent back.
        if (element->status == ADMIN_REVOKED) {
            stored.Store(false, 0);
            localAgreed = serverAgreed = false;
        } else if (element->status == CONSENTED || element->status == REFUSED) {
            serverAgreed = element->status == CONSENTED;
        }
        if (serverAgreed != localAgreed && element->deviceTime < localTime)
            m_server.UpdateGDPRAgreed(consentId, localAgreed, localTime);
    }
    // The server has no entry for this id, so the local answer is sent whatever its time.
    if (!matched)
        m_server.UpdateGDPRAgreed(consentId, localAgreed, localTime);
}

} // namespace NuGDPR::GDPR
