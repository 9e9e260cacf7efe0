/*
 * Declares one small type for each group of saved values; each hands its entry name and item keys
 * to BucketBase and adds no behaviour. SaveDataManager creates most of them at start-up and finds
 * the right one for a read or write by its item key. Item keys must therefore be unique across all
 * buckets in use, not just within one. A sub key is appended to a registered key and is not
 * registered itself. A new constant takes effect only when it is also in the constructor's list.
 */
#pragma once

#include "core/save/BucketBase.h"

/// The framework's buckets and their item keys. The texts are on players' devices and must never change.
namespace NuCore::SaveData {

// First in the list that SaveDataManager creates, and so the first to be loaded and saved.
struct BucketDevice : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_DEVICE";
    static constexpr const char* VENDOR_ID = "vendor_id";
    // The keys are static constants, so they can be passed to the base before the derived object
    // is constructed.
    BucketDevice() : BucketBase(BUCKET_KEY, {VENDOR_ID}) {}
};

struct BucketUseStats : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_USE_STATS";
    static constexpr const char* SESSION_COUNT = "stats_session_count";
    static constexpr const char* BOOT_COUNT = "stats_boot_count";
    static constexpr const char* INSTALL_TIME = "stats_install_time";
    static constexpr const char* SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr const char* BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr const char* SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    // From here on the texts have no stats_ prefix. Evening them out would cut the link to values
    // already saved.
    static constexpr const char* ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr const char* TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr const char* INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr const char* CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr const char* ORIGINAL_INSTALL_VERSION = "original_install_version";
    // All eleven keys have to be listed: for a key that no bucket registers, the setters throw and
    // the getters return the caller's default.
    BucketUseStats()
        : BucketBase(BUCKET_KEY,
                     {SESSION_COUNT, BOOT_COUNT, INSTALL_TIME, SESSION_COUNT_THIS_VERSION, BOOT_COUNT_THIS_VERSION,
                      SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                      INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION}) {}
};

struct BucketDebug : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_DEBUG";
    static constexpr const char* DEBUGGER_SETTINGS = "debugger_settings";
    BucketDebug() : BucketBase(BUCKET_KEY, {DEBUGGER_SETTINGS}) {}
};

struct BucketAds : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_ADS";
    static constexpr const char* ADS_WATCHED = "ads_watched";
    static constexpr const char* FREE_NO_ADS_TIME = "free_no_ads_time";
    BucketAds() : BucketBase(BUCKET_KEY, {ADS_WATCHED, FREE_NO_ADS_TIME}) {}
};

struct BucketGDPR : BucketBase {
    // This entry name has no BUCKET_ prefix, like that of BucketAudio. Adding one would make the
    // bucket look for a different entry and start empty.
    static constexpr const char* BUCKET_KEY = "GDPR";
    // A sub key follows the underscore directly: with the sub key x the item is held as agreed_x,
    // while only agreed_ is registered.
    static constexpr const char* AGREED = "agreed_";
    // The same sub key works with both constants, since agreed_x and time_agreed_x remain separate
    // items.
    static constexpr const char* TIME_AGREED = "time_agreed_";
    BucketGDPR() : BucketBase(BUCKET_KEY, {AGREED, TIME_AGREED}) {}
};

struct BucketProducts : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_PRODUCTS";
    // With the sub key 7 the item is held as VIDEO_REWARD_KEY_7. Callers still pass the two parts
    // separately, because the joined name is not in the dictionary and would find no bucket.
    static constexpr const char* VIDEO_REWARD_KEY = "VIDEO_REWARD_KEY_";
    BucketProducts() : BucketBase(BUCKET_KEY, {VIDEO_REWARD_KEY}) {}
};

struct BucketSpecialOffer : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_SPECIAL_OFFER";
    static constexpr const char* LAST_OFFER_TIME = "last_offer_time";
    static constexpr const char* REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";
    static constexpr const char* REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN = "repeat_cooldown_sessions_at_last_shown";
    static constexpr const char* REPEAT_COOLDOWN_LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
    static constexpr const char* REPEAT_SHOWN_COUNT = "repeat_shown_count";
    // The order of this list has no effect, as the dictionary sorts its keys; only membership
    // counts.
    BucketSpecialOffer()
        : BucketBase(BUCKET_KEY,
                     {LAST_OFFER_TIME, REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN,
                      REPEAT_COOLDOWN_LAST_SHOWN_TIME, REPEAT_SHOWN_COUNT}) {}
};

struct BucketCrossPromotion : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_CROSS_PROMOTION";
    // Constant and text differ in this bucket: this one is stored as interstitial_boot_counter.
    // Look for the text in saved data, not for the constant. Renaming a constant leaves the data
    // alone, while changing its text loses the saved value.
    static constexpr const char* CROSSPROMO_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr const char* CROSSPROMO_BOOT_FIRST = "interstitial_boot_first";
    static constexpr const char* INTERSTITITAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    static constexpr const char* INTERSTITITAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    // Stored as banner_first, a text that does not name its bucket. No other bucket may register
    // it, or building the dictionary throws.
    static constexpr const char* CROSSPROMO_ADD_FIRST = "banner_first";
    static constexpr const char* CROSSPROMO_ADD_COUNTER = "banner_counter";
    // The three promotion texts are in mixed case. Keys are compared as exact strings, so the case
    // is part of the key.
    static constexpr const char* PROMOTION_HASH = "CrossPromotionLocHash";
    static constexpr const char* PROMOTION_INDEX = "CrossPromotionLocIndex";
    static constexpr const char* PROMOTION_DAY = "CrossPromotionLocDay";
    BucketCrossPromotion()
        : BucketBase(BUCKET_KEY, {CROSSPROMO_BOOT_COUNTER, CROSSPROMO_BOOT_FIRST, INTERSTITITAL_SHOWN_TIMESTAMP,
                                  INTERSTITITAL_SHOWN_THIS_SESSION, CROSSPROMO_ADD_FIRST, CROSSPROMO_ADD_COUNTER,
                                  PROMOTION_HASH, PROMOTION_INDEX, PROMOTION_DAY}) {}
};

struct BucketAudio : BucketBase {
    static constexpr const char* BUCKET_KEY = "Audio";
    // A flag written through the manager's bool setter is held as 1 or 0, and only 1 reads back as
    // true.
    static constexpr const char* MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr const char* SFX_ENABLED = "SFX_ENABLED";
    BucketAudio() : BucketBase(BUCKET_KEY, {MUSIC_ENABLED, SFX_ENABLED}) {}
};

struct BucketRating : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_RATING";
    static constexpr const char* RATING_SHOWN = "RATING_SHOWN";
    BucketRating() : BucketBase(BUCKET_KEY, {RATING_SHOWN}) {}
};

struct BucketHaptic : BucketBase {
    // The entry name does not match the type's name; it is this text that decides where the data
    // is found.
    static constexpr const char* BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";
    static constexpr const char* HAPTIC_ENABLED = "haptic_enabled";
    BucketHaptic() : BucketBase(BUCKET_KEY, {HAPTIC_ENABLED}) {}
};

struct BucketClientAB : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_CLIENT_AB";
    static constexpr const char* AB_TEST_GROUP = "AB_TEST_GROUP";
    BucketClientAB() : BucketBase(BUCKET_KEY, {AB_TEST_GROUP}) {}
};

struct BucketAnalyticsProviderLocalStorage : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";
    // A general name such as item_count is still taken for every bucket, because all of them share
    // one dictionary.
    static constexpr const char* ITEM_COUNT = "item_count";
    static constexpr const char* ITEM_JSON = "item_json";
    BucketAnalyticsProviderLocalStorage() : BucketBase(BUCKET_KEY, {ITEM_COUNT, ITEM_JSON}) {}
};

// Last of the built-in buckets; those that a game adds follow it in the load order.
struct BucketAnalytics : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS";
    static constexpr const char* SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";
    BucketAnalytics() : BucketBase(BUCKET_KEY, {SENT_PLAYER_INSTALL_EVENT}) {}
};

// The framework does not create the rest; a game that wants one adds it through its save-data hook.

struct BucketBank : BucketBase {
    // Until a game adds this bucket, its keys belong to nobody: reads return the caller's default
    // and writes throw. The same holds for the buckets below.
    static constexpr const char* BUCKET_KEY = "BUCKET_BANK";
    // The spelling with a double m is part of the stored text and has to stay.
    static constexpr const char* BANK_CURRENCY_AMMOUNT = "bank_currency_ammount";
    static constexpr const char* BANK_CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";
    BucketBank() : BucketBase(BUCKET_KEY, {BANK_CURRENCY_AMMOUNT, BANK_CURRENCY_GIFT_REGISTRATION}) {}
};

struct BucketMission : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_MISSION";
    static constexpr const char* CURRENT_QUEST_INDEX = "current_quest_index";
    BucketMission() : BucketBase(BUCKET_KEY, {CURRENT_QUEST_INDEX}) {}
};

struct BucketPalette : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_PALETTE";
    static constexpr const char* COLOR_BLIND_ON = "COLOR_BLIND_ON";
    BucketPalette() : BucketBase(BUCKET_KEY, {COLOR_BLIND_ON}) {}
};

struct BucketQuests : BucketBase {
    static constexpr const char* BUCKET_KEY = "BUCKET_QUESTS";
    // These texts end without a separator and none is added: the sub key 3 gives questComplete3. A
    // sub key made of two numbers needs a separator of its own, since 1 with 12 and 11 with 2
    // would both give 112.
    static constexpr const char* QUEST_COMPLETE = "questComplete";
    static constexpr const char* QUEST_ACTIVE = "questActive";
    static constexpr const char* SUBQUEST_COMPLETE = "subQuestComplete";
    static constexpr const char* SUBQUEST_STEP = "subQuestStep";
    static constexpr const char* ELEMENT_IS_RUNNING = "elementIsRunning";
    static constexpr const char* OBJECTIVE_ACCUMULATION = "objectiveAccumulation";
    BucketQuests()
        : BucketBase(BUCKET_KEY, {QUEST_COMPLETE, QUEST_ACTIVE, SUBQUEST_COMPLETE, SUBQUEST_STEP, ELEMENT_IS_RUNNING,
                                  OBJECTIVE_ACCUMULATION}) {}
};

} // namespace NuCore::SaveData
