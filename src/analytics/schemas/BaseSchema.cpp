/*
 * Builds, stamps and reads out analytics records. The constructor fills the fields common to all
 * events, derived types add their own through SetDictValue, and each read first runs the virtual
 * ApplySpecialParams. Open records take their join id at that point from a static map that
 * SetAsNewInstance fills.
 */
#include "analytics/schemas/BaseSchema.h"

#include "analytics/batch/AnalyticsManager.h"
#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/sdk/EngineAnalytics.h"
#include "server/ServerAccess.h"

#include <fmt/format.h>

#include <random>

namespace NuAnalytics {

using namespace NuCore::Utils;

namespace {

/// A random (version 4) GUID in its standard text form.
std::string NewGuid() {
    // Not the game's generator, whose sequence a seed must fix.
    std::random_device entropy;
    const auto word = [&entropy] { return entropy() & 0xffff; };
    // The masks fix the version and variant digits and leave the rest random. A word of 0xabcd
    // gives 0x4abc in the third group (12 random bits) and 0xaaf3 in the fourth (14 random bits).
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), word(), 0x4000 | (word() >> 4),
                       0x8000 | (word() >> 2), word(), entropy());
}

} // namespace

BaseSchema::BaseSchema(std::string eventName) : m_eventName(std::move(eventName)) {
    SetDictValue(Key::EventInfoCreated, TimeUtils::GetEpochTimeMills());
    SetDictValue(Key::EventInfoTimezoneOffset, TimeUtils::GetUTCOffsetHours());
    SetDictValue(Key::AppSessionID, EngineAnalytics::SessionNumber());
    SetDictValue(Key::GameSessionID, AnalyticsManager::GetGameSessionID());
    SetDictValue(Key::GameInfoID, EmbededCoreConfig::AUTH_GAME_ID);
    SetDictValue(Key::GamePlayerID, Darivezu::Server()->GetPlayerID());
    SetDictValue(Key::AppInstallID, Darivezu::Server()->GetInstallID());
    SetDictValue(Key::GameVendorID, VendorID::Get());
}

void BaseSchema::ApplySpecialParams() {
    SetDictValue(Key::EventInfoType, m_eventName);
    SetDictValue(Key::GamePlayerID, Darivezu::Server()->GetPlayerID());
    SetDictValue(Key::EventInfoSubmitted, TimeUtils::GetEpochTimeMills());
}

// Stamps on every call, so two reads differ in their submit time. The reference points into the
// record and must not outlive it.
const JsonTable& BaseSchema::GetDataDictionary() {
    ApplySpecialParams();
    return m_dataDict;
}

std::string BaseSchema::GetDataDictionaryAsJson() {
    return Json(GetDataDictionary()).Dump();
}

void BaseSchema::SetDictValue(const Key::BaseParameterType& key, Json value) {
    // A refused value leaves whatever the key held before.
    if (value.GetKind() == key.Type())
        m_dataDict.Set(key.Name(), std::move(value));
}

void BaseSchema::SetOptionalText(const Key::BaseParameterType& key, const std::string& text) {
    if (!text.empty())
        SetDictValue(key, text);
}

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    // Looked up at stamping rather than at construction, because the join key may depend on values
    // set later, such as a pop-up's type. Without an entry the record goes out with no join id.
    if (const auto joined = s_jointKeys.find(GetUniqueKeyForJoin()); RequiresJoinKey() && joined != s_jointKeys.end())
        SetDictValue(Key::EventJointID, joined->second);
}

void OpenSchema::SetAsNewInstance() {
    // Replaces any id the key already had. Pieces of the earlier happening must be read out first,
    // or they are stamped with the new id.
    if (const std::string joinKey = GetUniqueKeyForJoin(); !joinKey.empty())
        s_jointKeys[joinKey] = NewGuid();
}

} // namespace NuAnalytics
