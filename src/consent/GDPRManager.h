#pragma once

#include "ads/AdPartners.h"
#include "consent/GDPRData.h"
#include "platform/content/Template.h"
#include "server/requests/GDPRServer.h"

namespace NuAds::Ads {
class AdsManager;
}

namespace NuGDPR::GDPR {

/// Decides whether the player may be tracked and whether to ask, and keeps the back end's record of the answers
/// in step with the device's. Outside the consent region tracking is allowed and nobody is asked.
class GDPRManager : public Tracked, public NuAds::Ads::IConsent {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<const GDPRData> GetGDPRData() const = 0;
        virtual Template GetGDPRPopUpTemplate() const = 0;
        /// True when the game, not this manager, picks the moment to ask.
        virtual bool ProjectOverrideGDPRShow() const = 0;
    };

    /// The consent id of the device's own ad-tracking switch.
    static constexpr const char* DEVICE_CONSENT = "device_constent";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";
    static constexpr const char* ADMIN_REVOKED = "admin_revoked";
    static constexpr const char* PREF_GDPR_NEVER_ASKED = "prefs_gdpr_never_asked";

    void Initialise(Handle<IDelegate> myDelegate);
    void DoOnApplicationPause(bool pause);
    /// Opens the consent pop-up when an answer is due, at most once a run.
    void CheckGPDR();
    /// Takes the back end's record, or none, and uploads what it lacks once fresh settings are there too.
    void SetConsentRecord(std::shared_ptr<NuServer::GDPRConsentRecord> record);
    void SetAdsManager(Handle<NuAds::Ads::AdsManager> adsManager) { m_adsManager = adsManager; }

    bool HasGivenConsent() const override;
    bool HasAnsweredGDPR() const override;
    bool WasConsentAsked() const { return !m_euCountry || !m_gdpr_never_asked; }
    /// A hash of the advertising identifier, or of the time when the device allows no tracking.
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void SetGDPRData(std::shared_ptr<const GDPRData> data);
    void CheckEUCountry();
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled);
    bool IsItTimeForGPDR() const;
    void PopupClosed();
    void UpdateConsent();
    void HandleGameSettingsUpdated();
    void UpdateRecord();
    void UpdateConsentRecord(bool localAgreed, const std::string& consentId);

    Handle<IDelegate> m_delegate;
    std::shared_ptr<const GDPRData> m_data;
    NuServer::GDPRServer m_server;
    std::shared_ptr<NuServer::GDPRConsentRecord> m_record;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
    std::string m_anonymous_idfa;
    bool m_gdpr_never_asked = true;
    Handle<NuAds::Ads::AdsManager> m_adsManager;
};

} // namespace NuGDPR::GDPR
