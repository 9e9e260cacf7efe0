#pragma once

#include "platform/storage/Json.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace NuCore::SaveData {

class BucketBase;
using KeyBucketDict = std::map<std::string, BucketBase*>;

/// A group of saved values, kept as one entry of the preferences: a JSON envelope around the compressed item table.
class BucketBase {
public:
    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_COMPRESSED = "compressed";
    static constexpr const char* KEY_DATA = "data";

    /// A bucket stored under `bucketKey`, to which the given item keys belong.
    BucketBase(std::string bucketKey, std::vector<std::string> itemKeys);
    virtual ~BucketBase() = default;

    /// Registers the bucket's item keys. Throws when another bucket has one of them.
    void AddKeys(KeyBucketDict& keyBucketDict);
    const std::string& GetBucketKey() const { return m_bucketKey; }

    /// Places for a bucket to migrate what an older build stored.
    virtual void RemoveAnyOldKeys() {}
    virtual void TransferAnyKeysToAnotherBucket() {}
    virtual void ProcessDataFromDisk() {}
    virtual void HandleLegacyServerData(const JsonTable&) {}
    virtual void HandleBucketServerData(const JsonTable&) {}
    virtual std::string CutLegacyKey(const std::string&) { return ""; }

    /// Takes the server's integer under `param + append` when it is greater than ours, and says whether it did.
    virtual bool CompareKeysGreater(const JsonTable& serverData, const std::string& param, const std::string& append);

    /// The held value, or no pointer.
    const Json* GetValue(const std::string& key) const { return m_data.Find(key); }
    void SetValue(const std::string& key, Json value);
    void DeleteKey(const std::string& key);
    /// Empties the bucket and deletes its entry.
    void DeleteAll();
    const JsonTable& GetData() const { return m_data; }

    /// Writes the entry if the bucket has changed. One that cannot be encoded keeps its old entry and stays changed,
    /// and so does one whose damaged bytes still cannot be set aside, which each save tries again first.
    void SaveToDisk();
    /// Reads the entry. A damaged one is read from the preferences' last good copy instead; when that is damaged
    /// too, the bucket starts empty and the damaged bytes are set aside beside the preferences. Either way the
    /// bucket's sound entry replaces the damaged one in the preferences at once, so that no later save of theirs
    /// hands the damage on to the good copy. Damaged bytes that cannot be set aside, on a full disk or in a folder
    /// that refuses new files, are said in one line and stop nothing: the bucket starts empty, and its damaged entry
    /// stays until a save can set them aside.
    void LoadFromDisk();

    /// The envelope around the items. Throws when they cannot be encoded.
    JsonTable BuildCompressedData() const;
    JsonTable GetCompressedData() const { return BuildCompressedData(); }
    /// The items inside an envelope, or the table itself when it is not compressed; nothing when it is damaged.
    static std::optional<JsonTable> BuildDecompressedData(const JsonTable& data);

    /// Adds the server's items that the bucket does not hold; ours always win.
    void HandleServerData(const JsonTable& data);
    void SetRecievedServerDataFlag(bool received) { m_recievedRecentServerData = received; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

protected:
    std::set<std::string> m_keysToIgnoreOnServerLoad;

private:
    std::optional<std::string> EntryText() const;
    /// The items of an entry's text; nothing when it is damaged.
    static std::optional<JsonTable> ItemsOf(const std::string& text);
    void Recover(const std::string& damaged);
    /// Sets aside the damaged bytes that wait, and returns the names that they were kept as. Throws
    /// `std::runtime_error` at the first that cannot be, which waits on with those after it.
    std::string SetDamagedBytesAside();

    std::string m_bucketKey;
    std::vector<std::string> m_itemKeys;
    JsonTable m_data;
    bool m_needsSaveToDisk = false;
    /// Damaged bytes of the entry that could not be set aside yet, which the entry keeps until they are.
    std::vector<std::string> m_damagedBytes;
    bool m_recievedRecentServerData = false;
};

} // namespace NuCore::SaveData
