#include "core/save/SaveDataManager.h"

#include "core/save/Buckets.h"
#include "core/utils/encoding/Compression.h"
#include "platform/storage/Preferences.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace NuCore::SaveData;

namespace {

constexpr const char* KEY = "item";
constexpr const char* BUCKET = "BUCKET_TEST";

class SaveDataTest : public testing::Test, SaveDataManager::IDelegate {
protected:
    SaveDataTest() { Reload(); }

    void Reload() { m_store.emplace().Initialise(this); }

    void CreateProjectBuckets(BucketList& buckets) override {
        buckets.push_back(std::make_unique<BucketBase>(BUCKET, std::vector<std::string>{KEY}));
        buckets.push_back(std::make_unique<BucketBase>(BucketAudio::BUCKET_KEY, std::vector<std::string>{"dropped"}));
    }

    std::optional<SaveDataManager> m_store;
};

TEST_F(SaveDataTest, KeepsEveryTypeAcrossASave) {
    const std::map<std::string, float> dictionary = {{"a", 0.1f}, {"b", 2}};
    m_store->SetInt(KEY, "int", INT_MIN);
    m_store->SetLong(KEY, "long", INT64_MIN);
    m_store->SetFloat(KEY, "whole", 3);
    m_store->SetFloat(KEY, "huge", 0x1p60f);
    m_store->SetFloat(KEY, "nan", NAN);
    m_store->SetBool(KEY, "bool", true);
    m_store->SetString(KEY, "text", "é\"😀");
    m_store->SetList<int>(KEY, "list", {3, 1, 3});
    m_store->SetDictionary(KEY, "dictionary", dictionary);
    m_store->DeleteKey(KEY, "absent");
    m_store->SaveToDisk();
    Reload();

    EXPECT_EQ(m_store->GetInt(KEY, "int", 0), INT_MIN);
    EXPECT_EQ(m_store->GetLong(KEY, "long", 0), INT64_MIN);
    EXPECT_EQ(m_store->GetFloat(KEY, "whole", 0), 3);
    EXPECT_EQ(m_store->GetFloat(KEY, "huge", 0), 0x1p60f);
    EXPECT_EQ(m_store->GetFloat(KEY, "nan", 7), 7);
    EXPECT_TRUE(m_store->GetBool(KEY, "bool", false));
    EXPECT_EQ(m_store->GetString(KEY, "text", ""), "é\"😀");
    EXPECT_THAT(m_store->GetList<int>(KEY, "list"), testing::ElementsAre(3, 1, 3));
    EXPECT_EQ((m_store->GetDictionary<std::string, float>(KEY, "dictionary")), dictionary);
    EXPECT_FALSE(Preferences::HasKey(BucketUseStats::BUCKET_KEY));
}

TEST_F(SaveDataTest, WritesAnEnvelopeOnceForEachChange) {
    m_store->SetLong(KEY, "Sub", -5);
    m_store->SetBool(KEY, "", true);
    m_store->SaveToDisk();
    const std::string data = NuCore::Utils::Compression::CompressStringGZip(R"({"itemSub":"-5", "item":1})");
    EXPECT_EQ(Preferences::GetString(BUCKET), R"({"version":"1.1.2.1342", "compressed":true, "data":")" + data + "\"}");

    Preferences::DeleteKey(BUCKET);
    m_store->SaveToDisk();
    EXPECT_FALSE(Preferences::HasKey(BUCKET));
}

TEST_F(SaveDataTest, RefusesUnregisteredKeysAndWrongTypes) {
    Preferences::SetInt("dropped", 1);
    EXPECT_EQ(m_store->GetInt("dropped", "", 4), 4);
    EXPECT_ANY_THROW(m_store->SetInt("dropped", "", 1));
    EXPECT_NO_THROW(m_store->SetList<int>("dropped", "", {1}));

    m_store->SetFloat(KEY, "float", 2);
    m_store->SetString(KEY, "text", "no number");
    m_store->SetInt(KEY, "two", 2);
    EXPECT_ANY_THROW(m_store->GetInt(KEY, "float", 0));
    EXPECT_ANY_THROW(m_store->GetString(KEY, "two", ""));
    EXPECT_FALSE(m_store->GetBool(KEY, "two", true));
    EXPECT_EQ(m_store->GetLong(KEY, "text", 9), 0);
    EXPECT_EQ(m_store->GetLong(KEY, "two", 9), 9);
    EXPECT_TRUE(m_store->GetList<int>(KEY, "text").empty());
}

TEST_F(SaveDataTest, ReadsWhatOlderBuildsStored) {
    Preferences::SetInt(KEY, 8);
    Preferences::SetString(BUCKET, R"({"itemPlain":5})");
    Reload();
    EXPECT_EQ(m_store->GetInt(KEY, "Plain", 0), 5);
    EXPECT_EQ(m_store->GetInt(KEY, "any other", 0), 8);
}

TEST_F(SaveDataTest, LeavesADamagedEntryUntilTheBucketChanges) {
    for (const char* entry : {"{\"item\":", "[1]", R"({"compressed":1})", R"({"compressed":true})",
                              R"({"compressed":true, "data":"!!"})", R"({"compressed":true, "data":"AAAA"})"}) {
        Preferences::SetString(BUCKET, entry);
        Reload();
        EXPECT_TRUE(m_store->GetBucketForKey(KEY)->GetData().IsEmpty()) << entry;
        m_store->SaveToDisk();
        EXPECT_EQ(Preferences::GetString(BUCKET), entry);
    }
}

TEST_F(SaveDataTest, KeepsTheOldEntryOfABucketThatCannotBeEncoded) {
    m_store->SetInt(KEY, "", 1);
    m_store->SaveToDisk();
    const std::string old = Preferences::GetString(BUCKET);

    Json deep;
    for (int depth = 0; depth <= Json::MAX_DEPTH; ++depth)
        deep = JsonList(1, deep);
    m_store->SetValue(KEY, "deep", deep);
    m_store->SaveToDisk();
    EXPECT_EQ(Preferences::GetString(BUCKET), old);
}

TEST_F(SaveDataTest, MergesServerDataWithoutLosingOurs) {
    m_store->SetInt(KEY, "A", 1);
    BucketBase& bucket = *m_store->GetBucketForKey(KEY);
    const JsonTable server = {{"itemA", 2}, {"itemB", 3}};
    bucket.HandleServerData(server);
    EXPECT_EQ(bucket.GetData(), (JsonTable{{"itemA", 1}, {"itemB", 3}}));
    EXPECT_TRUE(bucket.CompareKeysGreater(server, KEY, "A"));
    EXPECT_FALSE(bucket.CompareKeysGreater(server, KEY, "A"));
}

} // namespace
