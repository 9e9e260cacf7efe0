/*
 * Binds key names in the server's data to the members of the service blocks. An AddMappings
 * override adds pairs of a key and a member pointer to the table it is given and touches no value,
 * which is why it can be const. The strings are a contract with the sender: a member can be
 * renamed freely, but its key has to stay. Fallback values are not set here; they are the member
 * initialisers in the header.
 */
#include "settings/blocks/ServiceSettings.h"

namespace NuGameSettings {

void WebImageSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    // The outer braces hold the list and the inner ones its single pair, so both stay even with
    // one key.
    keys.Add({{"imageCacheTimeout", &WebImageSettings::imageCacheTimeout}});
}

void PushNotificationInfo::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds},
        {"title", &PushNotificationInfo::title},
        {"message", &PushNotificationInfo::message},
    });
}

void PushNotificationSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"registerForNotifications", &PushNotificationSettings::registerForNotifications},
        {"bootsRequired", &PushNotificationSettings::bootsRequired},
        {"sessionsRequired", &PushNotificationSettings::sessionsRequired},
        {"playsRequired", &PushNotificationSettings::playsRequired},
    });
}

void Links::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"appstoreIOSURL", &Links::appstoreIOSURL},
        {"appstoreAndroidURL", &Links::appstoreAndroidURL},
        {"publishingLink", &Links::publishingLink},
        {"publishingBannerURI", &Links::publishingBannerURI},
    });
}

// The key showAfterXGames is used by the ratings block too, where it binds to a different member
// with a default of 2 instead of 0.
void ForceConnectionSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"showAfterXBoots", &ForceConnectionSettings::showAfterXBoots},
        {"showAfterXSessions", &ForceConnectionSettings::showAfterXSessions},
        {"showAfterXGames", &ForceConnectionSettings::showAfterXGames},
        {"enabled", &ForceConnectionSettings::enabled},
    });
}

void RatingsSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"iosNative", &RatingsSettings::iosNative},
        {"iosEnabled", &RatingsSettings::iosEnabled},
        {"androidEnabled", &RatingsSettings::androidEnabled},
        {"ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold},
        {"showAfterXGames", &RatingsSettings::showAfterXGames},
    });
}

// The type is nested in GameSettings, so the full name is needed here, while inside the body plain
// GDPR is enough. The no-consent multiplier defaults to 1, which leaves a cool-down as it is; at
// 1.5 a cool-down of 60000 becomes 90000.
void GameSettings::GDPR::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"enabled", &GDPR::enabled},
        {"allowNoConsent", &GDPR::allowNoConsent},
        {"euCountries", &GDPR::euCountries},
        {"useAltText", &GDPR::useAltText},
        {"nativeRating", &GDPR::nativeRating},
        {"useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp},
        {"showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX},
        {"isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen},
        {"isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen},
        {"isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose},
        {"gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer},
        {"interstitialGlobalCoolDownNoConsentMultiplier", &GDPR::interstitialGlobalCoolDownNoConsentMultiplier},
        {"privacyPolicyLink", &GDPR::privacyPolicyLink},
    });
}

void MutationHistorySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"defaultTimeOut", &MutationHistorySettings::defaultTimeOut},
        {"defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount},
    });
}

void QualityControlSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({{"minMemForLowEndPipeline", &QualityControlSettings::minMemForLowEndPipeline}});
}

} // namespace NuGameSettings
