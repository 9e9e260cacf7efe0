/*
 * Checks that preferences keep their values and types through a save and reload, survive a damaged
 * file, and live in files closed to other users. Each test opens a data directory inside its own
 * scratch folder. Preferences are reached through static functions, so loading the file again
 * stands in for a new run of the program.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { DataDirectory::Open(m_temp / "data"); }

    ScratchFolder m_temp;
    // Uses m_temp in its initializer and so has to be declared after it.
    fs::path m_file = m_temp / "data/preferences.json";
};

TEST_F(PreferencesTest, KeepsTypesAcrossRunsInPrivateFiles) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetFloat("not a number", NAN);
    Preferences::SetString("text", "é\"\n");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    // Replaces what is in memory, so "unsaved", set after the save, must be gone.
    Preferences::Load(m_file);

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "é\"\n");
    // A float of 3 must not come back as an int, though the number is whole: a getter of another
    // type returns its default instead of converting.
    EXPECT_EQ(Preferences::GetInt("whole float", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("int", 9), 9);
    EXPECT_EQ(Preferences::GetString("int", "default"), "default");
    EXPECT_FALSE(Preferences::HasKey("deleted") || Preferences::HasKey("unsaved"));
    EXPECT_THAT(Preferences::KeysStartingWith("t"), testing::ElementsAre("text"));
    // The NaN set above has not survived the reload.
    EXPECT_THAT(Preferences::KeysStartingWith("not"), testing::IsEmpty());
    EXPECT_EQ(fs::status(m_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(DataDirectory::Persistent()).permissions(), fs::perms::owner_all);
}

TEST(DataDirectoryTest, AnExistingDirectoryIsMadePrivate) {
    const ScratchFolder temp;
    const fs::path directory = temp / "shared";
    // The directories exist beforehand with wide permissions, so Open has to tighten them and not
    // only choose the mode of those it creates.
    fs::create_directories(directory / "cache");
    fs::permissions(directory, fs::perms::all);
    fs::permissions(directory / "cache", fs::perms::owner_all | fs::perms::group_all);
    DataDirectory::Open(directory);
    EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(DataDirectory::Temporary()).permissions(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideAndUsesTheLastGoodCopy) {
    Preferences::SetInt("money", 500);
    Preferences::Save();
    // A file cut off in the middle, an empty one, and valid JSON whose value is of no preference
    // type.
    for (const char* damage : {"{\"money\": 5", "", "{\"money\": []}"}) {
        Files::Write(m_file, damage);
        Preferences::Load(m_file);
        EXPECT_EQ(Preferences::GetInt("money"), 500) << damage;
    }
    // Loads once more without new damage, to show that the recovered value lasts.
    Preferences::Load(m_file);
    EXPECT_EQ(Preferences::GetInt("money"), 500);
    // Damaged files are numbered rather than overwritten: the first keeps the plain suffix and the
    // third ends in 3.
    EXPECT_EQ(Files::Read(m_file.string() + ".damaged"), "{\"money\": 5");
    EXPECT_EQ(Files::Read(m_file.string() + ".damaged3"), "{\"money\": []}");
}

} // namespace
