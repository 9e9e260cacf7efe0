#pragma once

#include "settings/GameSettings.h"

namespace NuGameSettings {

/// The web image cache.
struct WebImageSettings : NuServer::ServerObjectBase {
    int64_t imageCacheTimeout = 0; ///< How long an image on disk stays valid.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// One local notification.
struct PushNotificationInfo : NuServer::ServerObjectBase {
    int64_t timeInMilliSeconds = 0; ///< From scheduling to delivery.
    std::string title;              ///< A localisation key.
    std::string message;            ///< A localisation key.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// When to register for remote notifications.
struct PushNotificationSettings : NuServer::ServerObjectBase {
    bool registerForNotifications = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The store pages and the publisher's page.
struct Links : NuServer::ServerObjectBase {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI; ///< A path below the image base address.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// Stops offline play once all three counts have been reached.
struct ForceConnectionSettings : NuServer::ServerObjectBase {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The rate-us prompt.
struct RatingsSettings : NuServer::ServerObjectBase {
    bool iosNative = true;
    bool iosEnabled = false;
    bool androidEnabled = false;
    int ratingReviewThreshold = 4; ///< The fewest stars that count as a high rating.
    int showAfterXGames = 2;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// Privacy consent.
struct GameSettings::GDPR : NuServer::ServerObjectBase {
    bool enabled = false;
    bool allowNoConsent = false; ///< The pop-up offers a refusal.
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0;
    float interstitialGlobalCoolDownNoConsentMultiplier = 1;
    std::string privacyPolicyLink;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// When the economy's ledger is uploaded.
struct MutationHistorySettings : NuServer::ServerObjectBase {
    int defaultTimeOut = 10; ///< Milliseconds.
    int defaultPositiveMutationsCount = 10;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The switch to low-end drawing.
struct QualityControlSettings : NuServer::ServerObjectBase {
    int minMemForLowEndPipeline = 0; ///< Megabytes of graphics memory below which it is used.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
