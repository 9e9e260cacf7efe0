/*
 * Builds the list of buckets, maps each item key to the bucket that owns it, and serves typed
 * reads and writes through that map. Initialise has to come first and works in a fixed order:
 * buckets, dictionary, load. Most typed reads look in the bucket, then in a plain preference, and
 * then take the default. Writes stay in memory until Save, which runs through the buckets and then
 * the preferences, and which holds back while a SaveAct is open.
 */
#include "core/save/SaveDataManager.h"

#include "core/events/CoreEvents.h"
#include "core/save/Buckets.h"
#include "platform/device/Log.h"
#include "platform/math/Format.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace NuCore::SaveData {

namespace {

// The comma fold runs from left to right, so buckets are added in the order of the template
// arguments.
template <typename... Buckets>
void AddEach(SaveDataManager& manager) {
    (manager.AddBucket(std::make_unique<Buckets>(), false), ...);
}

} // namespace

void SaveDataManager::Initialise(IDelegate* del) {
    m_delegate = del;
    CreateBuckets();
    CreateBucketDictionary();
    LoadFromDisk();
}

void SaveDataManager::CreateBuckets() {
    AddEach<BucketDevice, BucketUseStats, BucketDebug, BucketAds, BucketGDPR, BucketProducts, BucketSpecialOffer,
            BucketCrossPromotion, BucketAudio, BucketRating, BucketHaptic, BucketClientAB,
            BucketAnalyticsProviderLocalStorage, BucketAnalytics>(*this);
    BucketList projectBuckets;
    if (m_delegate)
        m_delegate->CreateProjectBuckets(projectBuckets);
    // Added after the built-in buckets and without leave to replace: a project bucket whose bucket
    // key is already listed is dropped.
    for (auto& bucket : projectBuckets)
        AddBucket(std::move(bucket), false);
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    const auto old = std::find_if(m_buckets.begin(), m_buckets.end(),
                                  [&](const auto& listed) { return listed->GetBucketKey() == bucket->GetBucketKey(); });
    if (old != m_buckets.end()) {
        if (!allowReplaceBucket)
            return;
        // The dictionary holds raw pointers, so the old bucket's entries have to go before the
        // bucket is destroyed.
        std::erase_if(m_keyBucketDict, [&](const auto& entry) { return entry.second == old->get(); });
        m_buckets.erase(old);
    }
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::CreateBucketDictionary() {
    // AddKeys throws for a key that is already present, even one from the same bucket, so a
    // rebuild has to start empty.
    m_keyBucketDict.clear();
    for (const auto& bucket : m_buckets)
        bucket->AddKeys(m_keyBucketDict);
}

void SaveDataManager::LoadFromDisk() {
    for (const auto& bucket : m_buckets)
        bucket->LoadFromDisk();
    // Transfers wait until all buckets are loaded, as a value moved into a bucket would be lost if
    // that bucket were loaded afterwards. Old keys go last, once their values have moved.
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (const auto& bucket : m_buckets)
        bucket->TransferAnyKeysToAnotherBucket();
}

void SaveDataManager::RemoveAnyOldKeys() {
    for (const auto& bucket : m_buckets)
        bucket->RemoveAnyOldKeys();
}

// The first bucket in the list that returns a key wins; a key that none of them cuts comes back
// unchanged.
std::string SaveDataManager::CutLegacyKey(const std::string& fullKey) const {
    for (const auto& bucket : m_buckets)
        if (std::string key = bucket->CutLegacyKey(fullKey); !key.empty())
            return key;
    return fullKey;
}

BucketBase* SaveDataManager::GetBucketForKey(const std::string& paramKey) const {
    const auto found = m_keyBucketDict.find(paramKey);
    return found == m_keyBucketDict.end() ? nullptr : found->second;
}

// Writes and deletions pass through here and throw for an unknown key, whereas reads use HeldValue
// and fall back quietly.
BucketBase& SaveDataManager::RegisteredBucket(const std::string& key) const {
    BucketBase* bucket = GetBucketForKey(key);
    if (!bucket)
        throw std::invalid_argument(fmt::format("No save bucket registers the key \"{}\"", key));
    return *bucket;
}

const Json* SaveDataManager::HeldValue(const std::string& key, const std::string& subKey) const {
    const BucketBase* bucket = GetBucketForKey(key);
    // The key alone finds the bucket, and both parts together find the item.
    return bucket ? bucket->GetValue(key + subKey) : nullptr;
}

void SaveDataManager::ReplaceWrongType(const std::string& key, const std::string& subKey, Json value) {
    Log::Warning("The saved value \"{}{}\" has the wrong type and is replaced by {}", key, subKey, value.Dump());
    SetValue(key, subKey, std::move(value));
}

int SaveDataManager::GetIntInternal(const std::string& key, const std::string& subKey, int defaultValue) {
    const Json* value = HeldValue(key, subKey);
    // An integer that does not fit counts as a wrong type: 3000000000 is replaced, not cut down to
    // an int.
    if (value && value->IsInteger() && std::in_range<int>(value->AsLong()))
        return value->AsInt();
    const int absent = GetBucketForKey(key) ? Preferences::GetInt(key, defaultValue) : defaultValue;
    // Storing the replacement gives the next read a sound value, so the warning is not repeated. A
    // value that was merely absent is not stored.
    if (value)
        ReplaceWrongType(key, subKey, absent);
    return absent;
}

bool SaveDataManager::GetBoolInternal(const std::string& key, const std::string& subKey, bool defaultValue) {
    // A stored 2 reads as false, even when the default is true.
    return GetIntInternal(key, subKey, defaultValue ? 1 : 0) == 1;
}

float SaveDataManager::GetFloatInternal(const std::string& key, const std::string& subKey, float defaultValue) {
    const Json* value = HeldValue(key, subKey);
    // A null is what NaN and the infinities were saved as.
    if (value && (value->IsNumber() || value->IsNull()))
        return value->IsNull() ? defaultValue : value->AsFloat();
    const float absent = GetBucketForKey(key) ? Preferences::GetFloat(key, defaultValue) : defaultValue;
    if (value)
        ReplaceWrongType(key, subKey, absent);
    return absent;
}

std::string SaveDataManager::GetStringInternal(const std::string& key, const std::string& subKey,
                                               const std::string& defaultValue) {
    const Json* value = HeldValue(key, subKey);
    if (value && (value->IsString() || value->IsNull()))
        return value->IsNull() ? "" : value->AsString();
    std::string absent = GetBucketForKey(key) ? Preferences::GetString(key, defaultValue) : defaultValue;
    if (value)
        ReplaceWrongType(key, subKey, absent);
    return absent;
}

int64_t SaveDataManager::GetLongInternal(const std::string& key, const std::string& subKey, int64_t defaultValue) {
    const Json* value = HeldValue(key, subKey);
    // SetLongInternal stores decimal text. Text that does not parse reads as 0, not as the
    // default, and stays stored. Plain preferences are not consulted for this type.
    if (value && value->IsString())
        return ParseInt64(value->AsString()).value_or(0);
    if (value)
        ReplaceWrongType(key, subKey, std::to_string(defaultValue));
    return defaultValue;
}

void SaveDataManager::SetValue(const std::string& key, const std::string& subKey, Json value) {
    RegisteredBucket(key).SetValue(key + subKey, std::move(value));
}

void SaveDataManager::SetIntInternal(const std::string& key, const std::string& subKey, int value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetBoolInternal(const std::string& key, const std::string& subKey, bool value) {
    SetValue(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetFloatInternal(const std::string& key, const std::string& subKey, float value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetStringInternal(const std::string& key, const std::string& subKey, const std::string& value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetLongInternal(const std::string& key, const std::string& subKey, int64_t value) {
    // Text is the only form that GetLongInternal accepts; a JSON number would be replaced by the
    // default at the next read.
    SetValue(key, subKey, std::to_string(value));
}

void SaveDataManager::DeleteKeyInternal(const std::string& key, const std::string& subKey) {
    RegisteredBucket(key).DeleteKey(key + subKey);
}

void SaveDataManager::DeleteKeyInternal(const std::string& key) {
    // The item and the plain preference both have to go, or a later read would fall back to the
    // preference and bring the value back. An unregistered key throws here, before the preference
    // is touched.
    DeleteKeyInternal(key, "");
    Preferences::DeleteKey(key);
}

void SaveDataManager::DeleteAll() {
    for (const auto& bucket : m_buckets)
        bucket->DeleteAll();
}

void SaveDataManager::SaveToDisk() {
    for (const auto& bucket : m_buckets)
        bucket->SaveToDisk();
}

void SaveDataManager::Save() {
    if (IsInAct())
        return;
    // The buckets put their entries into the preferences first; in the reverse order, this save
    // would miss them.
    SaveToDisk();
    Preferences::Save();
}

// Remembers how many exceptions are already in flight, so that an act opened during unwinding can
// still save: it starts at 1, ends at 1, and no new exception is seen.
SaveAct::SaveAct(SaveDataManager& store) : m_store(store), m_exceptions(std::uncaught_exceptions()) {
    ++m_store.m_actDepth;
}

SaveAct::~SaveAct() noexcept(false) {
    // The decrement comes first, so the depth is also right when an exception ends the act. With
    // two nested acts the inner one takes the depth from 2 to 1 and leaves; the outer one reaches
    // 0 and saves.
    if (--m_store.m_actDepth > 0 || std::uncaught_exceptions() > m_exceptions)
        return;
    // Save would return at once if the depth were not 0 by now. If it throws, the event is not
    // raised.
    m_store.Save();
    Events::CoreEvents::SendActSavedEvent();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    // Save still holds back if the pause falls within an act; the end of that act then saves.
    if (pause)
        Save();
}

void SaveDataManager::DoOnApplicationQuit() {
    Save();
}

} // namespace NuCore::SaveData
