#include "platform/storage/Preferences.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Counts down over the file operations below; the one that brings it to zero fails.
int s_operationsUntilFailure = 0;

bool FailsNow() {
    if (s_operationsUntilFailure == 0 || --s_operationsUntilFailure > 0)
        return false;
    errno = ENOSPC;
    return true;
}

} // namespace

// These take the place of the C library's throughout this test program.
extern "C" ssize_t write(int descriptor, const void* bytes, size_t size) {
    return FailsNow() ? -1 : syscall(SYS_write, descriptor, bytes, size);
}

extern "C" int fsync(int descriptor) {
    return FailsNow() ? -1 : static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return FailsNow() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { DataDirectory::Open(m_temp / "data"); }

    ScratchFolder m_temp;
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
    Preferences::Load(m_file);

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "é\"\n");
    EXPECT_EQ(Preferences::GetInt("whole float", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("int", 9), 9);
    EXPECT_EQ(Preferences::GetString("int", "default"), "default");
    EXPECT_FALSE(Preferences::HasKey("deleted") || Preferences::HasKey("unsaved"));
    EXPECT_EQ(fs::status(m_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(DataDirectory::Persistent()).permissions(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideAndUsesTheLastGoodCopy) {
    Preferences::SetInt("money", 500);
    Preferences::Save();
    for (const char* damage : {"{\"money\": 5", "", "{\"money\": []}"}) {
        Files::Write(m_file, damage);
        Preferences::Load(m_file);
        EXPECT_EQ(Preferences::GetInt("money"), 500) << damage;
    }
    Preferences::Load(m_file);
    EXPECT_EQ(Preferences::GetInt("money"), 500);
    EXPECT_EQ(Files::Read(m_file.string() + ".damaged"), "{\"money\": 5");
    EXPECT_EQ(Files::Read(m_file.string() + ".damaged3"), "{\"money\": []}");
}

TEST_F(PreferencesTest, IsAllOrNothingWhicheverOperationFails) {
    int failures = 0;
    for (int failing = 1; s_operationsUntilFailure == 0; ++failing) {
        Preferences::SetInt("value", 1);
        ASSERT_TRUE(Preferences::Save());
        const auto before = Files::Read(m_file);

        Preferences::SetInt("value", 2);
        s_operationsUntilFailure = failing;
        const bool saved = Preferences::Save();
        const int unused = std::exchange(s_operationsUntilFailure, 0);
        const auto after = Files::Read(m_file);

        failures += !saved;
        ASSERT_TRUE(Preferences::Save());
        EXPECT_NE(Files::Read(m_file), before);
        EXPECT_TRUE(after == Files::Read(m_file) || (!saved && after == before)) << failing;
        // The file, its copy and the cache directory: no draft is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_file.parent_path()), {}), 3);
        s_operationsUntilFailure = unused;
    }
    s_operationsUntilFailure = 0;
    EXPECT_EQ(failures, 4) << "the write, its sync, the rename and the directory's sync";
}

} // namespace
