#pragma once

#include "core/save/BucketBase.h"
#include "core/save/SaveAct.h"
#include "core/save/SavedCollections.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NuCore::SaveData {

using BucketList = std::vector<std::unique_ptr<BucketBase>>;

/// The save store. A value is addressed by an item key, which picks the bucket, and a sub-key, which is appended to
/// it. Changes stay in memory until a save.
///
/// Reading a key that no bucket registers gives the default; writing or deleting one throws. A value held in another
/// type than the read's, as an edited or foreign save may hold it, reads as absent and is replaced by what was read,
/// so that the next save writes it in its own type. The float read takes any number.
class SaveDataManager {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// Appends the game's own buckets.
        virtual void CreateProjectBuckets(BucketList& bucketsToAdd) = 0;
    };

    virtual ~SaveDataManager() = default;

    /// Builds the registry and loads every bucket. The hook may be null.
    void Initialise(IDelegate* del);

    /// These fall back on the preferences entry of the bare key, where older builds kept their values.
    int GetIntInternal(const std::string& key, const std::string& subKey, int defaultValue);
    bool GetBoolInternal(const std::string& key, const std::string& subKey, bool defaultValue);
    float GetFloatInternal(const std::string& key, const std::string& subKey, float defaultValue);
    std::string GetStringInternal(const std::string& key, const std::string& subKey, const std::string& defaultValue);
    /// Held text that is no number reads as 0.
    int64_t GetLongInternal(const std::string& key, const std::string& subKey, int64_t defaultValue);

    void SetValue(const std::string& key, const std::string& subKey, Json value);
    void SetIntInternal(const std::string& key, const std::string& subKey, int value);
    void SetBoolInternal(const std::string& key, const std::string& subKey, bool value);
    void SetFloatInternal(const std::string& key, const std::string& subKey, float value);
    void SetStringInternal(const std::string& key, const std::string& subKey, const std::string& value);
    /// Held as decimal text, because a JSON number keeps only 15 digits.
    void SetLongInternal(const std::string& key, const std::string& subKey, int64_t value);

    /// The saved list; empty on any failure.
    template <typename T>
    std::vector<T> GetList(const std::string& key, const std::string& subKey) {
        try {
            return ListSaveHolder<T>::Read(GetStringInternal(key, subKey, ""));
        } catch (const JsonError&) {
            return {};
        }
    }

    /// Does nothing for a key that is not registered.
    template <typename T>
    void SetList(const std::string& key, const std::string& subKey, const std::vector<T>& list) {
        if (GetBucketForKey(key))
            SetStringInternal(key, subKey, ListSaveHolder<T>::Write(list));
    }

    /// The saved dictionary, or as much of it as can be read.
    template <typename K, typename V>
    std::map<K, V> GetDictionary(const std::string& key, const std::string& subKey) {
        std::map<K, V> dictionary;
        try {
            TemplateDictionary<K, V>::Read(GetStringInternal(key, subKey, ""), dictionary);
            return dictionary;
        } catch (const JsonError&) {
            return dictionary;
        }
    }

    /// Does nothing for a key that is not registered.
    template <typename K, typename V>
    void SetDictionary(const std::string& key, const std::string& subKey, const std::map<K, V>& dictionary) {
        if (GetBucketForKey(key))
            SetStringInternal(key, subKey, TemplateDictionary<K, V>::Write(dictionary));
    }

    void DeleteKeyInternal(const std::string& key, const std::string& subKey);
    /// Deletes the bare key from its bucket and from the preferences.
    void DeleteKeyInternal(const std::string& key);
    void DeleteAll();

    /// The same operations under their plain names.
    using Key = const std::string&;
    int GetInt(Key key, Key subKey, int fallback) { return GetIntInternal(key, subKey, fallback); }
    bool GetBool(Key key, Key subKey, bool fallback) { return GetBoolInternal(key, subKey, fallback); }
    float GetFloat(Key key, Key subKey, float fallback) { return GetFloatInternal(key, subKey, fallback); }
    std::string GetString(Key key, Key subKey, const std::string& fallback) {
        return GetStringInternal(key, subKey, fallback);
    }
    int64_t GetLong(Key key, Key subKey, int64_t fallback) { return GetLongInternal(key, subKey, fallback); }
    void SetInt(Key key, Key subKey, int value) { SetIntInternal(key, subKey, value); }
    void SetBool(Key key, Key subKey, bool value) { SetBoolInternal(key, subKey, value); }
    void SetFloat(Key key, Key subKey, float value) { SetFloatInternal(key, subKey, value); }
    void SetString(Key key, Key subKey, const std::string& value) { SetStringInternal(key, subKey, value); }
    void SetLong(Key key, Key subKey, int64_t value) { SetLongInternal(key, subKey, value); }
    void DeleteKey(Key key, Key subKey) { DeleteKeyInternal(key, subKey); }
    void DeleteKey(Key key) { DeleteKeyInternal(key); }

    /// Writes every changed bucket into the preferences.
    void SaveToDisk();
    /// The same, then flushes the preferences. While an act lives (`SaveAct`), this is left to the act's end.
    void Save();
    bool IsInAct() const { return m_actDepth > 0; }
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();

    /// Lists a bucket. One whose bucket key is taken replaces the old one if allowed, and is dropped otherwise.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);
    /// Registers the item keys of the buckets listed.
    void CreateBucketDictionary();
    /// The bucket that registered the item key, or null.
    BucketBase* GetBucketForKey(const std::string& paramKey) const;
    void LoadFromDisk();
    void RemoveAnyOldKeys();
    /// The first answer that a bucket gives, or else the key unchanged.
    std::string CutLegacyKey(const std::string& fullKey) const;
    /// There is no default bucket in this game, so nothing has to move.
    void MoveStuffFromDefaultBucket() {}

    virtual bool WantsServerTransfer() const { return false; }
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();

private:
    BucketBase& RegisteredBucket(const std::string& key) const;
    const Json* HeldValue(const std::string& key, const std::string& subKey) const;
    /// Replaces a held value of the wrong type by the one read in its place.
    void ReplaceWrongType(const std::string& key, const std::string& subKey, Json value);

    friend class SaveAct;

    IDelegate* m_delegate = nullptr;
    int m_actDepth = 0; ///< The acts that live.
    KeyBucketDict m_keyBucketDict;
    BucketList m_buckets;
};

} // namespace NuCore::SaveData
