/*
 * Ties the text name of a record field to a JSON kind at compile time, so that picking a key also
 * fixes which C++ type a caller has to pass. BaseSchema::SetDictValue compares the kind of the
 * incoming value with Type() and stores it under Name() on an exact match, without converting. A
 * value of another kind raises no error; the field is just not written. The constants are grouped
 * by kind, and moving one to another group means changing the argument types of the setters that
 * use it.
 */
#pragma once

#include "platform/storage/Json.h"

/// The keys of analytics records, each with the one kind of value that the collection service takes for it.
namespace NuAnalytics::AnalyticParameterTypes {

// Immutable and usable in constant expressions, so each key below can be one inline object shared
// by all source files. It keeps the pointer and does not copy the name, so the text must live as
// long as the key; string literals do.
class BaseParameterType {
public:
    constexpr BaseParameterType(const char* name, Json::Kind type) : m_name(name), m_type(type) {}

    constexpr const char* Name() const { return m_name; }
    constexpr Json::Kind Type() const { return m_type; }

private:
    const char* m_name;
    Json::Kind m_type;
};

// The meaning depends on the event: how a pop-up was left, the answer on notifications, the start
// or end of a session, the system a player interacted with, or the description of a progression.
// Read it together with the event name.
inline constexpr BaseParameterType AppActionContext{"app_action_context", Json::Kind::String};
// In pop-up records this is the pop-up's type, and the join key is read back from it. A pop-up
// without a type therefore has an empty join key and gets no join id.
inline constexpr BaseParameterType AppActionType{"app_action_type", Json::Kind::String};
inline constexpr BaseParameterType AppAdContext{"app_ad_context", Json::Kind::String};
inline constexpr BaseParameterType AppAdCountry{"app_ad_country", Json::Kind::String};
inline constexpr BaseParameterType AppAdCurrency{"app_ad_currency", Json::Kind::String};
inline constexpr BaseParameterType AppAdGroupID{"app_ad_group_id", Json::Kind::String};
inline constexpr BaseParameterType AppAdGroupName{"app_ad_group_name", Json::Kind::String};
inline constexpr BaseParameterType AppAdGroupType{"app_ad_group_type", Json::Kind::String};
inline constexpr BaseParameterType AppAdImpressionID{"app_ad_impression_id", Json::Kind::String};
inline constexpr BaseParameterType AppAdLocation{"app_ad_location", Json::Kind::String};
inline constexpr BaseParameterType AppAdNetworkName{"app_ad_network_name", Json::Kind::String};
inline constexpr BaseParameterType AppAdNetworkPlacementID{"app_ad_network_placement_id", Json::Kind::String};
inline constexpr BaseParameterType AppAdPrecision{"app_ad_precision", Json::Kind::String};
inline constexpr BaseParameterType AppAdProvider{"app_ad_provider", Json::Kind::String};
inline constexpr BaseParameterType AppAdRawImpression{"app_ad_raw_impression", Json::Kind::String};
// Holds what happened to the ad, such as "clicked" or "rewarded", as written by the SetInteraction
// operations. The format of the ad unit has its own key.
inline constexpr BaseParameterType AppAdType{"app_ad_type", Json::Kind::String};
inline constexpr BaseParameterType AppAdUnitFormat{"app_ad_unit_format", Json::Kind::String};
inline constexpr BaseParameterType AppAdUnitID{"app_ad_unit_id", Json::Kind::String};
inline constexpr BaseParameterType AppAdUnitName{"app_ad_unit_name", Json::Kind::String};
inline constexpr BaseParameterType AppAdVersion{"app_ad_version", Json::Kind::String};
inline constexpr BaseParameterType AppInstallID{"app_install_id", Json::Kind::String};
// Carries the event name. It is written by ApplySpecialParams, so the table lacks it until the
// record is first read out.
inline constexpr BaseParameterType EventInfoType{"event_info_type", Json::Kind::String};
// The name sent is "event_join_id", spelled differently from the constant. It is present in open
// records whose join key has been given an id by SetAsNewInstance.
inline constexpr BaseParameterType EventJointID{"event_join_id", Json::Kind::String};
inline constexpr BaseParameterType GameAdvertiserID{"game_advertiser_id", Json::Kind::String};
inline constexpr BaseParameterType GameCurrencyContext{"game_currency_context", Json::Kind::String};
// Either "hard_currency" or "soft_currency", the latter followed by an underscore and the currency
// code if there is one.
inline constexpr BaseParameterType GameCurrencyType{"game_currency_type", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceCountry{"game_device_country", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceModel{"game_device_model", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceOS{"game_device_os", Json::Kind::String};
inline constexpr BaseParameterType GameDevicePlatform{"game_device_platform", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceProcessorType{"game_device_processor_type", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceType{"game_device_type", Json::Kind::String};
inline constexpr BaseParameterType GameDeviceVersion{"game_device_version", Json::Kind::String};
inline constexpr BaseParameterType GameInfoID{"game_info_id", Json::Kind::String};
inline constexpr BaseParameterType GameItemContext{"game_item_context", Json::Kind::String};
inline constexpr BaseParameterType GameItemType{"game_item_type", Json::Kind::String};
inline constexpr BaseParameterType GameLevelContext{"game_level_context", Json::Kind::String};
inline constexpr BaseParameterType GameLevelID{"game_level_id", Json::Kind::String};
inline constexpr BaseParameterType GameLevelType{"game_level_type", Json::Kind::String};
inline constexpr BaseParameterType GameMLName{"game_ml_name", Json::Kind::String};
inline constexpr BaseParameterType GameMLQuestion{"game_ml_question", Json::Kind::String};
inline constexpr BaseParameterType GameMLTreatmentGroup{"game_ml_treatment_group", Json::Kind::String};
inline constexpr BaseParameterType GameMLValue{"game_ml_value", Json::Kind::String};
// Written when the record is built and again when it is stamped, so the logged value is the id
// known at stamping.
inline constexpr BaseParameterType GamePlayerID{"game_player_id", Json::Kind::String};
// One text for the whole list, since the kind is String: the segments "a" and "b" are sent as
// "a,b".
inline constexpr BaseParameterType GameSegmentId{"game_segment_id", Json::Kind::String};
// A text id that comes from AnalyticsManager. It is separate from AppSessionID, the Long number
// that the engine's analytics supplies.
inline constexpr BaseParameterType GameSessionID{"game_session_id", Json::Kind::String};
// Holds "start", "complete" or "fail" in level progress records, but text chosen by the caller in
// game over records.
inline constexpr BaseParameterType GameStageContext{"game_stage_context", Json::Kind::String};
inline constexpr BaseParameterType GameStageEnvObjectID{"game_stage_env_object_id", Json::Kind::String};
inline constexpr BaseParameterType GameStageEnvObjectType{"game_stage_env_object_type", Json::Kind::String};
inline constexpr BaseParameterType GameStageID{"game_stage_id", Json::Kind::String};
inline constexpr BaseParameterType GameStageItem{"game_stage_item", Json::Kind::String};
inline constexpr BaseParameterType GameStageOutcome{"game_stage_outcome", Json::Kind::String};
inline constexpr BaseParameterType GameStagePlayerObjectID{"game_stage_player_object_id", Json::Kind::String};
inline constexpr BaseParameterType GameStagePlayerObjectType{"game_stage_player_object_type", Json::Kind::String};
inline constexpr BaseParameterType GameStageRewardID{"game_stage_reward_id", Json::Kind::String};
inline constexpr BaseParameterType GameStageRewardType{"game_stage_reward_type", Json::Kind::String};
inline constexpr BaseParameterType GameStageType{"game_stage_type", Json::Kind::String};
inline constexpr BaseParameterType GameVendorID{"game_vendor_id", Json::Kind::String};

inline constexpr BaseParameterType AppActionValue{"app_action_value", Json::Kind::Int};
inline constexpr BaseParameterType AppAdGroupPriority{"app_ad_group_priority", Json::Kind::Int};
// Used by the reward offer record for its count of offers.
inline constexpr BaseParameterType AppAdValue{"app_ad_value", Json::Kind::Int};
// Filled from GetUTCOffsetHours, so the unit is hours, unlike the millisecond times it goes with.
inline constexpr BaseParameterType EventInfoTimezoneOffset{"event_info_timezone_offset", Json::Kind::Int};
inline constexpr BaseParameterType GameDeviceScreenHeight{"game_device_screen_height", Json::Kind::Int};
inline constexpr BaseParameterType GameDeviceScreenWidth{"game_device_screen_width", Json::Kind::Int};
// In megabytes, as Device::SystemMemoryMb reports it.
inline constexpr BaseParameterType GameDeviceSystemMemory{"game_device_system_memory", Json::Kind::Int};
inline constexpr BaseParameterType GameItemValue{"game_item_value", Json::Kind::Int};
// The level's number. The text id goes under GameLevelID, which game over records leave out when
// it is empty while still storing this number.
inline constexpr BaseParameterType GameLevelValue{"game_level_value", Json::Kind::Int};
inline constexpr BaseParameterType GameStageBalance{"game_stage_balance", Json::Kind::Int};
inline constexpr BaseParameterType GameStageCount{"game_stage_count", Json::Kind::Int};
inline constexpr BaseParameterType GameStageEnvObjectCount{"game_stage_env_object_count", Json::Kind::Int};
inline constexpr BaseParameterType GameStageEnvObjectDamage{"game_stage_env_object_damage", Json::Kind::Int};
inline constexpr BaseParameterType GameStageEnvObjectHealth{"game_stage_env_object_health", Json::Kind::Int};
inline constexpr BaseParameterType GameStagePlayerObjectCount{"game_stage_player_object_count", Json::Kind::Int};
inline constexpr BaseParameterType GameStagePlayerObjectDamage{"game_stage_player_object_damage", Json::Kind::Int};
inline constexpr BaseParameterType GameStagePlayerObjectHealth{"game_stage_player_object_health", Json::Kind::Int};
inline constexpr BaseParameterType GameStagePosition{"game_stage_position", Json::Kind::Int};
inline constexpr BaseParameterType GameStageScore{"game_stage_score", Json::Kind::Int};
inline constexpr BaseParameterType GameStageValue{"game_stage_value", Json::Kind::Int};

// Long keys need a 64-bit value. An int such as 5 becomes a value of kind Int and is refused here,
// so widen it to int64_t before passing it, as the parameters of the currency and duration setters
// do.
inline constexpr BaseParameterType AppSessionID{"app_session_id", Json::Kind::Long};
inline constexpr BaseParameterType EventInfoCreated{"event_info_created", Json::Kind::Long};
// Epoch milliseconds, like EventInfoCreated, so the difference tells how long a record was held:
// created at 1000 and submitted at 4500 means 3500 ms. Each read of the record moves this time on,
// while the creation time stays.
inline constexpr BaseParameterType EventInfoSubmitted{"event_info_submitted", Json::Kind::Long};
inline constexpr BaseParameterType GameCurrencyAdjustment{"game_currency_adjustment", Json::Kind::Long};
inline constexpr BaseParameterType GameCurrencyBalance{"game_currency_balance", Json::Kind::Long};
inline constexpr BaseParameterType GameStageDuration{"game_stage_duration", Json::Kind::Long};

// The unit is part of the sent name but not of the constant. The kind is Float, so a double passed
// straight to SetDictValue would be dropped; SetBidUSD takes a float for that reason.
inline constexpr BaseParameterType AppAdBid{"app_ad_bid_usd", Json::Kind::Float};
inline constexpr BaseParameterType GameDeviceScreenDPI{"game_device_screen_dpi", Json::Kind::Float};
// The diagonal in inches, worked out from the pixel size and the DPI; 0 when the DPI is reported
// as 0.
inline constexpr BaseParameterType GameDeviceScreenSize{"game_device_screen_size", Json::Kind::Float};
inline constexpr BaseParameterType GameStageDistance{"game_stage_distance", Json::Kind::Float};
inline constexpr BaseParameterType GameStageProgression{"game_stage_progression", Json::Kind::Float};

// The one Double key. A float is refused here just as a double is under the Float keys.
inline constexpr BaseParameterType AppAdPublisherRevenue{"app_ad_publisher_revenue", Json::Kind::Double};

// A stored false differs from an absent key: the first says that the reward was not used, the
// second that nothing was recorded.
inline constexpr BaseParameterType GameStageRewardUsed{"game_stage_reward_used", Json::Kind::Bool};

} // namespace NuAnalytics::AnalyticParameterTypes
