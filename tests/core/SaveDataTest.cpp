/*
 * Checks how the save store keeps typed values in buckets, writes them as entries of the
 * preferences file, and recovers when an entry is damaged. The fixture is the store's delegate and
 * gives each test a data folder of its own. Reload puts a new store on the preferences in memory,
 * while Relaunch first reads them from the file, so edits to a file take effect only through a
 * load. The damage tests save, edit entries in the file or in its good copy, relaunch, and then
 * compare values, log lines and the files set aside.
 */
#include "core/save/SaveDataManager.h"

#include "core/save/Buckets.h"
#include "core/utils/encoding/Compression.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/Replacements.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace NuCore::SaveData;
namespace fs = std::filesystem;

namespace {

// Item names are this key followed directly by the sub key, so Sub is stored as itemSub and an
// empty sub key as item.
constexpr const char* KEY = "item";
constexpr const char* BUCKET = "BUCKET_TEST";

// The delegate is a private base, so the conversion of this to it works inside the fixture, in
// Reload, but not in the test bodies.
class SaveDataTest : public testing::Test, SaveDataManager::IDelegate {
protected:
    // The data directory has to be open before the first store is made on it.
    SaveDataTest() {
        DataDirectory::Open(m_temp / "data");
        Reload();
    }

    // emplace destroys the old store before it builds the new one, so pointers and references to
    // its buckets end here. The preferences in memory stay as they are.
    void Reload() { m_store.emplace().Initialise(this); }
    /// A new run on the same files, and what it logged.
    std::string Relaunch() {
        // The capture starts before the load, so that messages of both the load and the store's
        // start are returned.
        testing::internal::CaptureStderr();
        Preferences::Load(m_file);
        Reload();
        return testing::internal::GetCapturedStderr();
    }

    /// Rewrites the bucket's entry in a preferences file, as a damaged disk or an editor would.
    static void EditEntry(const fs::path& file, const std::function<std::string(std::string)>& edit,
                          const char* bucket = BUCKET) {
        Json preferences = Json::Parse(Files::Read(file).value());
        Json& entry = *preferences.AsTable().Find(bucket);
        entry = edit(entry.AsString());
        ASSERT_TRUE(Files::Write(file, preferences.Dump()));
    }

    void CreateProjectBuckets(BucketList& buckets) override {
        buckets.push_back(std::make_unique<BucketBase>(BUCKET, std::vector<std::string>{KEY}));
        // The store already has a bucket of this name, so this one is discarded together with its
        // key. That leaves dropped as an unregistered key for the tests.
        buckets.push_back(std::make_unique<BucketBase>(BucketAudio::BUCKET_KEY, std::vector<std::string>{"dropped"}));
    }

    std::optional<SaveDataManager> m_store;
    ScratchFolder m_temp;
    // Members are initialised in the order of their declaration, so both paths have to stand after
    // m_temp.
    fs::path m_file = m_temp / "data/preferences.json";
    fs::path m_goodCopy = m_temp / "data/preferences.json.good";
};

// A damage takes the entry's text and returns the damaged text; the name labels a failed check.
// Tests also pick damages by index, so their order in the table matters.
struct Damage {
    const char* name;
    std::string (*apply)(std::string entry);
};

/// Ways in which an entry is found damaged, each leaving the file itself readable.
const Damage DAMAGES[] = {
    {"one changed character of its data",
     [](std::string entry) {
         // The 8 is the length of the searched text, so data is the index of the first payload
         // character.
         const std::size_t data = entry.find(R"("data":")") + 8;
         // Halfway between the payload's start and its closing quote: with 50 and 150 it is
         // character 100.
         char& middle = entry[(data + entry.rfind('"')) / 2];
         // A and B are both Base64 characters, so the text still decodes as Base64 and the fault
         // has to be found in the content. The swap guarantees a real change.
         middle = middle == 'A' ? 'B' : 'A';
         return entry;
     }},
    {"cut short", [](std::string entry) { return entry.substr(0, entry.size() / 2); }},
    {"no table", [](std::string) { return std::string("[1]"); }},
    {"compressed not a boolean", [](std::string) { return std::string(R"({"compressed":1, "data":""})"); }},
    {"data not Base64", [](std::string) { return std::string(R"({"compressed":true, "data":"!!"})"); }},
};

/// The entry of a bucket in a preferences file.
std::string EntryIn(const fs::path& file, const char* bucket) {
    return Json::Parse(Files::Read(file).value())[bucket].AsString();
}

/// Makes a folder refuse new files, as one on a full disk or without the right to write does, while this lives.
/// Root passes over a folder's permissions, so this thread gives up that right meanwhile.
class RefusingFolder {
public:
    explicit RefusingFolder(fs::path folder) : m_folder(std::move(folder)) {
        fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
        SetOverride(false);
        // Tries a real file creation, since a capability that could not be dropped would otherwise
        // let the tests pass without any refusal.
        const int probe = open((m_folder / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        EXPECT_LT(probe, 0) << "the folder takes new files";
        if (probe >= 0)
            close(probe);
    }
    // Gives the owner full rights again, so that later saves and the removal of the scratch folder
    // work.
    ~RefusingFolder() {
        SetOverride(true);
        fs::permissions(m_folder, fs::perms::owner_all);
    }
    // A copy's destructor would end the refusal while the original still lives.
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

private:
    // Changes the effective set alone. The permitted set keeps the right, which is why it can be
    // raised again later; a process that never had it permitted gains nothing when isOn is true.
    // If the current sets can't be read, nothing is changed.
    static void SetOverride(bool isOn) {
        // Process id 0 means the calling thread, so other threads keep their rights.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 splits the capabilities over two 32-bit words; CAP_DAC_OVERRIDE is in the
        // first, hence data[0] below.
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        constexpr uint32_t OVERRIDE = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = isOn ? data[0].effective | (data[0].permitted & OVERRIDE) : data[0].effective & ~OVERRIDE;
        syscall(SYS_capset, &header, data);
    }

    fs::path m_folder;
};

// Counts lines, not occurrences: a line that has the word twice adds one. An empty log gives 0.
int LinesNaming(const std::string& log, const std::string& word) {
    int lines = 0;
    for (std::size_t start = 0, end; start < log.size(); start = end + 1) {
        // Without a final newline find returns npos, and the minimum turns that into the end of
        // the text.
        end = std::min(log.find('\n', start), log.size());
        lines += log.substr(start, end - start).find(word) != std::string::npos;
    }
    return lines;
}

TEST_F(SaveDataTest, KeepsEveryTypeAcrossASave) {
    const std::map<std::string, float> dictionary = {{"a", 0.1f}, {"b", 2}};
    m_store->SetInt(KEY, "int", INT_MIN);
    m_store->SetLong(KEY, "long", INT64_MIN);
    // Written as 3 without a point, so it comes back from the text as an integer and still has to
    // read as a float.
    m_store->SetFloat(KEY, "whole", 3);
    m_store->SetFloat(KEY, "huge", 0x1p60f);
    // JSON has no NaN and the encoder writes null, so the default of 7 is expected after the
    // reload.
    m_store->SetFloat(KEY, "nan", NAN);
    m_store->SetBool(KEY, "bool", true);
    m_store->SetString(KEY, "text", "é\"😀");
    m_store->SetList<int>(KEY, "list", {3, 1, 3});
    m_store->SetDictionary(KEY, "dictionary", dictionary);
    // Deleting what was never stored has to pass quietly.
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
    // Nothing changed the use statistics, so the save must not create an entry for them.
    EXPECT_FALSE(Preferences::HasKey(BucketUseStats::BUCKET_KEY));
}

TEST_F(SaveDataTest, WritesAnEnvelopeOnceForEachChange) {
    m_store->SetLong(KEY, "Sub", -5);
    m_store->SetBool(KEY, "", true);
    m_store->SaveToDisk();
    // Shows the stored forms: a long is kept as text, a bool as 1 or 0, and the items are
    // compressed before they go into the envelope.
    const std::string data = NuCore::Utils::Compression::CompressStringGZip(R"({"itemSub":"-5", "item":1})");
    EXPECT_EQ(Preferences::GetString(BUCKET), R"({"version":"1.1.2.1342", "compressed":true, "data":")" + data + "\"}");

    // Removes the entry behind the store's back. Nothing has changed in the bucket since its last
    // save, so the second save must not write it again.
    Preferences::DeleteKey(BUCKET);
    m_store->SaveToDisk();
    EXPECT_FALSE(Preferences::HasKey(BUCKET));
}

TEST_F(SaveDataTest, AnActSavesOnceAsTheOutermostEndsAndNotAtAllWhenAnExceptionEndsIt) {
    Replacements saves(m_file);
    {
        const SaveAct act(*m_store);
        m_store->SetInt(KEY, "a", 1);
        m_store->Save();
        {
            const SaveAct inner(*m_store);
            m_store->SetInt(KEY, "b", 2);
            m_store->Save();
        }
        // The inner act has ended and Save was called twice, but the outer act still holds the
        // write back.
        EXPECT_EQ(saves.Take(), 0);
    }
    EXPECT_EQ(saves.Take(), 1);
    Relaunch();
    // 1 + 2 = 3 only if both values reached the file in that one write.
    EXPECT_EQ(m_store->GetInt(KEY, "a", 0) + m_store->GetInt(KEY, "b", 0), 3);

    EXPECT_THROW(
        {
            const SaveAct act(*m_store);
            m_store->SetInt(KEY, "c", 3);
            throw std::runtime_error("half done");
        },
        std::runtime_error);
    EXPECT_EQ(saves.Take(), 0);
    m_store->Save();
    EXPECT_EQ(saves.Take(), 1) << "saves must not stay held after an act that threw";
}

TEST_F(SaveDataTest, RefusesUnregisteredKeysAndReadsOddValues) {
    // A plain preference of the same name must not be found through an unregistered key, so the
    // read gives 4 and not 1.
    Preferences::SetInt("dropped", 1);
    EXPECT_EQ(m_store->GetInt("dropped", "", 4), 4);
    EXPECT_ANY_THROW(m_store->SetInt("dropped", "", 1));
    // Unlike SetInt, the list setter ignores an unregistered key without throwing.
    EXPECT_NO_THROW(m_store->SetList<int>("dropped", "", {1}));

    m_store->SetString(KEY, "text", "no number");
    m_store->SetInt(KEY, "two", 2);
    // A stored 2 counts as a bool and reads as false, so the default of true is not used.
    EXPECT_FALSE(m_store->GetBool(KEY, "two", true));
    // Text that is no number reads as 0, whereas an int where a long's text is expected gives the
    // default of 9.
    EXPECT_EQ(m_store->GetLong(KEY, "text", 9), 0);
    EXPECT_EQ(m_store->GetLong(KEY, "two", 9), 9);
    EXPECT_TRUE(m_store->GetList<int>(KEY, "text").empty());
}

TEST_F(SaveDataTest, AValueOfTheWrongTypeReadsAsTheDefaultAndIsSavedInItsOwn) {
    using Read = Json (*)(SaveDataManager&, const std::string&);
    // Each reader passes a default that differs from the stored value, so a value converted by
    // mistake can't be taken for the default.
    const Read readInt = [](SaveDataManager& store, const std::string& sub) { return Json(store.GetInt(KEY, sub, 4)); };
    const Read readBool = [](SaveDataManager& store, const std::string& sub) {
        return Json(store.GetBool(KEY, sub, true));
    };
    const Read readFloat = [](SaveDataManager& store, const std::string& sub) {
        return Json(store.GetFloat(KEY, sub, 1.5f));
    };
    const Read readString = [](SaveDataManager& store, const std::string& sub) {
        return Json(store.GetString(KEY, sub, "runner"));
    };
    const Read readLong = [](SaveDataManager& store, const std::string& sub) {
        return Json(store.GetLong(KEY, sub, 9));
    };
    const Read readList = [](SaveDataManager& store, const std::string& sub) {
        return Json(static_cast<int>(store.GetList<int>(KEY, sub).size()));
    };
    // result is what the getter returns; held is the item's raw form in the bucket after a save
    // and a relaunch. They differ where the stored form does: true is held as 1, a long 9 as the
    // text 9, and an empty list as empty text.
    struct Case {
        const char* subKey;
        const char* stored;
        Read read;
        Json result;
        Json held;
    };
    const Case cases[] = {
        {"IntOfText", R"("3")", readInt, 4, 4},
        {"IntOfFraction", "2.5", readInt, 4, 4},
        {"IntOfLong", "1000000000000", readInt, 4, 4},
        {"IntOfList", "[3]", readInt, 4, 4},
        {"BoolOfText", R"("true")", readBool, true, 1},
        {"FloatOfText", R"("0.5")", readFloat, 1.5f, 1.5f},
        {"FloatOfTable", "{}", readFloat, 1.5f, 1.5f},
        {"StringOfNumber", "5", readString, "runner", "runner"},
        {"StringOfBool", "true", readString, "runner", "runner"},
        {"LongOfNumber", "500", readLong, std::int64_t{9}, "9"},
        {"ListOfNumber", "5", readList, 0, ""},
    };
    // Leaves a comma before the closing brace, which the lenient decoder accepts. The entry is a
    // bare table of items without the envelope.
    std::string items = "{";
    for (const Case& entry : cases)
        items += fmt::format(R"("{}{}":{},)", KEY, entry.subKey, entry.stored);
    ASSERT_TRUE(Files::Write(m_file, Json(JsonTable{{BUCKET, items + "}"}}).Dump()));
    Relaunch();
    for (const Case& entry : cases)
        EXPECT_EQ(entry.read(*m_store, entry.subKey), entry.result) << entry.subKey;

    // No setter has run since the relaunch: the reads themselves have replaced the wrong values
    // with the defaults, and this save writes them.
    m_store->Save();
    Relaunch();
    for (const Case& entry : cases)
        EXPECT_EQ(Json(*m_store->GetBucketForKey(KEY)->GetValue(KEY + std::string(entry.subKey))), entry.held)
            << entry.subKey;
}

TEST_F(SaveDataTest, ReadsWhatOlderBuildsStored) {
    // Two older layouts: a plain preference under the bare key, and a bucket entry holding the
    // items directly. A sub key missing from the bucket falls back to the plain preference, so any
    // other gives 8.
    Preferences::SetInt(KEY, 8);
    Preferences::SetString(BUCKET, R"({"itemPlain":5})");
    Reload();
    EXPECT_EQ(m_store->GetInt(KEY, "Plain", 0), 5);
    EXPECT_EQ(m_store->GetInt(KEY, "any other", 0), 8);
}

TEST_F(SaveDataTest, ADamagedBucketIsReadFromTheLastGoodCopy) {
    m_store->SetLong(KEY, "money", 500);
    m_store->SetInt(KEY, "level", 3);
    m_store->Save();
    for (const Damage& damage : DAMAGES) {
        // Damages the main file and leaves the good copy whole, so the values have to come from
        // the copy.
        EditEntry(m_file, damage.apply);
        const std::string log = Relaunch();
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 500) << damage.name;
        EXPECT_EQ(m_store->GetInt(KEY, "level", 0), 3) << damage.name;
        EXPECT_EQ(LinesNaming(log, BUCKET), 1) << damage.name << ": " << log;

        // The back-end client saves the preferences at once, before any save of the buckets, and that save must
        // not hand the damage on to the good copy.
        Preferences::SetString("identity", damage.name);
        ASSERT_TRUE(Preferences::Save());
        // Loads the good copy in place of the main file to prove that it still holds whole data.
        Preferences::Load(m_goodCopy);
        Reload();
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 500) << damage.name;
        // Returns to the main file, whose entry has to be whole again by now, because the next
        // damage searches it for its payload.
        Preferences::Load(m_file);
        Reload();
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 500) << damage.name;
    }
}

TEST_F(SaveDataTest, ABucketDamagedInBothCopiesStartsEmptyAndItsBytesAreKept) {
    const fs::path aside = m_temp / "data/preferences.json.BUCKET_TEST.damaged";
    for (const Damage& damage : DAMAGES) {
        // Stored anew in each round, since the round before ended with an empty bucket.
        m_store->SetLong(KEY, "money", 500);
        m_store->Save();
        EditEntry(m_file, damage.apply);
        // The same damage in both copies gives the same bytes, so one file is set aside for the
        // two.
        EditEntry(m_goodCopy, damage.apply);
        const std::string damaged = Json::Parse(Files::Read(m_file).value())[BUCKET].AsString();

        const std::string log = Relaunch();
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 0) << damage.name;
        EXPECT_EQ(LinesNaming(log, aside.filename().string()), 1) << damage.name << ": " << log;
        EXPECT_EQ(Files::Read(aside), damaged) << damage.name;

        // Set aside once: the next save writes the bucket whole, and the next run finds nothing to keep.
        m_store->Save();
        ASSERT_TRUE(Files::Remove(aside));
        // No line about the bucket means that the save has replaced the damaged entry.
        EXPECT_EQ(LinesNaming(Relaunch(), BUCKET), 0) << damage.name;
        EXPECT_FALSE(Files::Exists(aside)) << damage.name;
    }

    // The good copy is written over at the next save, so a damage of its own is kept as well.
    m_store->SetLong(KEY, "money", 500);
    m_store->Save();
    // Two different damages this time, cut short and [1]. Each has to be kept: the main file's
    // bytes under the plain name and the copy's under the name ending in 2.
    EditEntry(m_file, DAMAGES[1].apply);
    EditEntry(m_goodCopy, DAMAGES[2].apply);
    const std::string damaged = Json::Parse(Files::Read(m_file).value())[BUCKET].AsString();
    EXPECT_EQ(LinesNaming(Relaunch(), aside.filename().string() + "2"), 1);
    EXPECT_EQ(Files::Read(aside), damaged);
    EXPECT_EQ(Files::Read(aside.string() + "2"), "[1]");
}

TEST_F(SaveDataTest, ABucketWhoseDamageCannotBeSetAsideStopsNothingAndLosesNoByte) {
    m_store->SetString(BucketDevice::VENDOR_ID, "", "device");
    m_store->SetLong(KEY, "money", 500);
    m_store->Save();
    EditEntry(m_file, DAMAGES[1].apply, BucketDevice::BUCKET_KEY);
    EditEntry(m_goodCopy, DAMAGES[2].apply, BucketDevice::BUCKET_KEY);
    const std::string damaged = EntryIn(m_file, BucketDevice::BUCKET_KEY);
    const std::string damagedGood = EntryIn(m_goodCopy, BucketDevice::BUCKET_KEY);

    {
        // The bytes can't be set aside while the folder refuses new files, so the damaged entries
        // in the preferences are the last place that holds them.
        const RefusingFolder refusing(m_temp / "data");
        const std::string log = Relaunch();
        EXPECT_EQ(LinesNaming(log, BucketDevice::BUCKET_KEY), 1) << log;
        EXPECT_EQ(m_store->GetString(BucketDevice::VENDOR_ID, "", "none"), "none");
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 500) << "a later bucket is read all the same";
        // These values can't reach the disk yet. They have to stay in memory until the save after
        // the folder is writable again.
        m_store->SetString(BucketDevice::VENDOR_ID, "", "new device");
        m_store->SetLong(KEY, "money", 600);
        m_store->Save();
    }
    // The back-end client saves the preferences on its own, and that save must keep both damaged entries.
    Preferences::SetString("identity", "player");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(EntryIn(m_file, BucketDevice::BUCKET_KEY), damaged);
    EXPECT_EQ(EntryIn(m_goodCopy, BucketDevice::BUCKET_KEY), damagedGood);

    // The first save of the buckets that can keep the bytes keeps them, and then writes the bucket over its entry.
    m_store->Save();
    const fs::path aside = m_temp / "data/preferences.json.BUCKET_DEVICE.damaged";
    EXPECT_EQ(Files::Read(aside), damaged);
    EXPECT_EQ(Files::Read(aside.string() + "2"), damagedGood);
    // Each copy is loaded in turn as the preferences, since both must now hold the new values in
    // place of the damaged entry.
    for (const fs::path& file : {m_file, m_goodCopy}) {
        Preferences::Load(file);
        Reload();
        EXPECT_EQ(m_store->GetString(BucketDevice::VENDOR_ID, "", ""), "new device") << file;
        EXPECT_EQ(m_store->GetLong(KEY, "money", 0), 600) << file;
    }
}

TEST_F(SaveDataTest, KeepsTheOldEntryOfABucketThatCannotBeEncoded) {
    m_store->SetInt(KEY, "", 1);
    m_store->SaveToDisk();
    const std::string old = Preferences::GetString(BUCKET);

    Json deep;
    // Runs MAX_DEPTH + 1 times, so the nesting ends up one level deeper than the limit. The round
    // brackets make a list of one element; braces would make a list of the number 1 and deep.
    for (int depth = 0; depth <= Json::MAX_DEPTH; ++depth)
        deep = JsonList(1, deep);
    m_store->SetValue(KEY, "deep", deep);
    m_store->SaveToDisk();
    // A failed encoding must leave the entry alone; the new value is lost to this save, but the
    // old data survives.
    EXPECT_EQ(Preferences::GetString(BUCKET), old);
}

TEST_F(SaveDataTest, MergesServerDataWithoutLosingOurs) {
    m_store->SetInt(KEY, "A", 1);
    BucketBase& bucket = *m_store->GetBucketForKey(KEY);
    const JsonTable server = {{"itemA", 2}, {"itemB", 3}};
    bucket.HandleServerData(server);
    // Our itemA stays 1 although the server has 2; itemB, which we lack, is taken over.
    EXPECT_EQ(bucket.GetData(), (JsonTable{{"itemA", 1}, {"itemB", 3}}));
    EXPECT_TRUE(bucket.CompareKeysGreater(server, KEY, "A"));
    // The same question now gets false, so the first call is no pure query: it changes what the
    // second one compares.
    EXPECT_FALSE(bucket.CompareKeysGreater(server, KEY, "A"));
}

} // namespace
