/*
 * Holds one group of saved values in memory and moves it to and from a single preferences entry.
 * Changes touch only the table and raise m_needsSaveToDisk; a later save encodes the whole table
 * into a compressed envelope. Loading unpacks that envelope, falling back to the last good copy
 * and then to an empty table, while unreadable bytes wait in m_damagedBytes until they are stored
 * elsewhere. Server data is unpacked in the same way and only fills gaps.
 */
#include "core/save/BucketBase.h"

#include "core/utils/Application.h"
#include "core/utils/JsonSerializer.h"
#include "core/utils/encoding/Compression.h"
#include "platform/device/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/ranges.h>

namespace NuCore::SaveData {

using Utils::Compression;
using Utils::JsonSerializer;

namespace {

// Only a table counts as an entry; a bare number or string is treated as damage.
std::optional<JsonTable> ParseTable(const std::string& text) {
    Json value = JsonSerializer::JsonDecode(text);
    if (!value.IsTable())
        return std::nullopt;
    return std::move(value.AsTable());
}

} // namespace

BucketBase::BucketBase(std::string bucketKey, std::vector<std::string> itemKeys)
    : m_bucketKey(std::move(bucketKey)), m_itemKeys(std::move(itemKeys)) {}

void BucketBase::AddKeys(KeyBucketDict& keyBucketDict) {
    // The emplace call reports false for a key that is already present, which also catches a key
    // listed twice within this bucket. Keys added before the throw stay in the dictionary.
    for (const std::string& key : m_itemKeys)
        if (!keyBucketDict.emplace(key, this).second)
            throw std::logic_error(fmt::format("The save key \"{}\" is registered twice", key));
}

bool BucketBase::CompareKeysGreater(const JsonTable& serverData, const std::string& param, const std::string& append) {
    const std::string key = param + append;
    const Json& ours = m_data.Get(key);
    const Json& theirs = serverData.Get(key);
    // Both values must be of kind Int, and equal values change nothing: with 3 held and 5 from the
    // server, 5 is stored; with 5 on both sides the result is false.
    if (ours.GetKind() != Json::Kind::Int || theirs.GetKind() != Json::Kind::Int || ours.AsInt() >= theirs.AsInt())
        return false;
    SetValue(key, theirs);
    return true;
}

void BucketBase::SetValue(const std::string& key, Json value) {
    m_data.Set(key, std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(const std::string& key) {
    // The |= keeps an earlier pending change when this removal reports false.
    m_needsSaveToDisk |= m_data.Remove(key);
}

void BucketBase::DeleteAll() {
    m_data = JsonTable();
    Preferences::DeleteKey(m_bucketKey);
    // The next save writes an entry again, now for an empty table.
    m_needsSaveToDisk = true;
}

void BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk)
        return;
    if (!m_damagedBytes.empty()) {
        // The entry holds them until they are kept elsewhere; a failure was said when they were found.
        try {
            const std::string kept = SetDamagedBytesAside();
            Log::Warning("The damaged bytes of the save bucket {} were kept as {}", m_bucketKey, kept);
        } catch (const std::runtime_error&) {
            return;
        }
    }
    const auto text = EntryText();
    if (!text)
        return Log::Error("The save bucket {} cannot be encoded", m_bucketKey);
    Preferences::SetString(m_bucketKey, *text);
    m_needsSaveToDisk = false;
}

// Prefers the compressed envelope. If building it throws, the bare table is encoded instead, which
// BuildDecompressedData reads back as it is because it carries no compressed flag. No text at all
// means that this encoding failed too.
std::optional<std::string> BucketBase::EntryText() const {
    try {
        return JsonSerializer::JsonEncode(BuildCompressedData());
    } catch (const std::exception&) {
        return JsonSerializer::JsonEncode(m_data);
    }
}

void BucketBase::LoadFromDisk() {
    if (const std::string text = Preferences::GetString(m_bucketKey); !text.empty()) {
        if (auto items = ItemsOf(text))
            m_data = std::move(*items);
        else
            Recover(text);
    }
    // Runs after a missing or damaged entry as well, so an override has to cope with an empty
    // table.
    ProcessDataFromDisk();
}

std::optional<JsonTable> BucketBase::ItemsOf(const std::string& text) {
    const auto entry = ParseTable(text);
    return entry ? BuildDecompressedData(*entry) : std::nullopt;
}

void BucketBase::Recover(const std::string& damaged) {
    const auto good = Preferences::GetLastGoodString(m_bucketKey);
    // A good copy that is absent and one that is just as unreadable both lead to the empty start.
    if (auto items = good ? ItemsOf(*good) : std::nullopt) {
        m_data = std::move(*items);
        Log::Warning("The save bucket {} is damaged and was read from the last good copy", m_bucketKey);
    } else {
        m_data = JsonTable();
        // The good copy is overwritten at the next save, so its own damage is kept as well when it differs.
        m_damagedBytes = {damaged};
        if (good && *good != damaged)
            m_damagedBytes.push_back(*good);
        try {
            const std::string kept = SetDamagedBytesAside();
            Log::Warning("The save bucket {} is damaged in both copies and starts empty; its bytes were kept as {}",
                         m_bucketKey, kept);
        } catch (const std::runtime_error& error) {
            Log::Warning("The save bucket {} is damaged in both copies and starts empty, and its entry is left as it "
                         "is until its bytes can be set aside: {}",
                         m_bucketKey, error.what());
        }
    }
    m_needsSaveToDisk = true;
    if (m_damagedBytes.empty())
        SaveToDisk();
}

std::string BucketBase::SetDamagedBytesAside() {
    std::vector<std::string> kept;
    // The erase runs only after SetAside has returned, so a retry does not store the same bytes
    // twice.
    for (; !m_damagedBytes.empty(); m_damagedBytes.erase(m_damagedBytes.begin()))
        kept.push_back(Preferences::SetAside(m_bucketKey, m_damagedBytes.front()));
    return fmt::format("{}", fmt::join(kept, " and "));
}

JsonTable BucketBase::BuildCompressedData() const {
    // The items are encoded to text and then compressed, so the envelope stays an ordinary JSON
    // table. The call to value() throws when the inner encoding fails, which EntryText catches.
    return {{KEY_VERSION, Utils::Application::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(JsonSerializer::JsonEncode(m_data).value())}};
}

std::optional<JsonTable> BucketBase::BuildDecompressedData(const JsonTable& data) {
    const Json* compressed = data.Find(KEY_COMPRESSED);
    // Without the flag, or with a flag of exactly false, the table itself holds the items and is
    // returned whole, the flag included. A flag of another type is damage, as the next check
    // shows.
    if (!compressed || *compressed == Json(false))
        return data;
    if (!compressed->IsBool() || !data.Get(KEY_DATA).IsString())
        return std::nullopt;
    return ParseTable(Compression::DecompressStringGZip(data.Get(KEY_DATA).AsString()).value_or(""));
}

void BucketBase::HandleServerData(const JsonTable& data) {
    const auto items = BuildDecompressedData(data);
    if (!items)
        return;
    // SetValue marks the bucket as changed, so adopted items reach the disk at the next save. The
    // hook below still receives the whole server table, with the ignored keys and those already
    // held.
    for (const auto& [key, value] : *items)
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key))
            SetValue(key, value);
    HandleBucketServerData(*items);
}

} // namespace NuCore::SaveData
