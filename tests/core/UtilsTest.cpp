/*
 * Checks the helpers under core/utils, the Android device settings, the debugger's table printer
 * and the wait for a worker task. Each test but the last calls its helper directly and compares
 * the result with a literal, after pinning what the result depends on: environment variables, the
 * wall clock or the random seed. The last one needs frames and workers, so it runs on the engine
 * fixture.
 */
#include "core/debug/Debugger.h"
#include "core/platform/AndroidDeviceSettings.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Application.h"
#include "core/utils/FileUtils.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/WaitForThreadedTask.h"
#include "core/utils/encoding/Compression.h"
#include "core/utils/encoding/Crypto.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/device/Worker.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

#include <future>

using namespace NuCore::Utils;
using testing::ElementsAre;

TEST(Hashes, MatchPublishedVectorsAndReadOtherCharactersAsQuestionMarks) {
    // RFC 4231, test case 2, and RFC 1321.
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");

    // The euro sign takes three bytes in UTF-8 yet becomes one question mark, so the replacement
    // goes by character and not by byte.
    EXPECT_EQ(Crypto::GetHMAC("ké", "€!"), Crypto::GetHMAC("k?", "?!"));
    EXPECT_EQ(Encryption::CalculateMD5Hash("café"), Encryption::CalculateMD5Hash("caf?"));
}

TEST(TextHelpers, DropAByteOrderMark) {
    EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip("\uFEFFnaïve")), "naïve");
    const ScratchFolder folder;
    FileUtils::WriteTextFile(folder / "notes.txt", "\uFEFFnaïve");
    // The name is given without its extension and still finds notes.txt. The text comes back with
    // a line break at its end that was not in the string written, and a missing file gives nullopt
    // and not an empty text.
    EXPECT_EQ(FileUtils::ReadTextFile(folder / "notes"), "naïve\n");
    EXPECT_EQ(FileUtils::ReadTextFile(folder / "other"), std::nullopt);
}

TEST(TimeUtils, ReadsTheCalendar) {
    // In POSIX notation this zone lies 3 hours 30 minutes west of Greenwich. The expected offset
    // of -3 shows that the half hour is cut towards zero and not rounded down to -4.
    setenv("TZ", "XST3:30", 1);
    tzset();
    setenv("LANG", "de_DE.UTF-8", 1);
    // In UTC this is 00:00:01.999 on 8 March 2020, while the zone above still has Saturday the
    // 7th. A helper that read local time would be a day out below.
    Time::DriveWallClock(1583625601999); // A Sunday.
    EXPECT_EQ(TimeUtils::GetEpochTimeSeconds(), 1583625601);
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), -3);
    // Sunday counts as 0, so one day back wraps round to 6.
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-1), 6);
    EXPECT_EQ(TimeUtils::GetTimeMills(2020, 3, 8), 1583625601000);
    // A date before 1970 would be negative and is held at 0.
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(1583625601999), "8 März 2020");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(0), "1.01.70");
}

TEST(Application, CutsAndComparesVersions) {
    EXPECT_EQ(Application::GetApplicationVersion(0), "1");
    EXPECT_EQ(Application::GetApplicationVersion(5), "1.1.2.1342.0");
    // The parts compare as numbers: 9 comes before 10, though as text "1.10" would sort first. A
    // first version with fewer parts than the second throws.
    EXPECT_TRUE(Application::PrecedesVersion("1.9.5", "1.10"));
    EXPECT_FALSE(Application::PrecedesVersion("1.10.5", "1.10"));
    EXPECT_ANY_THROW(Application::PrecedesVersion("1", "1.0"));
}

TEST(AndroidDeviceSettings, TurnsThePluginsAnswersIntoCodes) {
    // A script in the tag displaces the region, and Chinese without a script gets one from its
    // region, so zh-CN becomes zh_Hans.
    const std::pair<const char*, const char*> codes[] = {
        {"en-GB", "en_GB"}, {"pt", "pt"}, {"zh-Hant-TW", "zh_Hant"}, {"zh-CN", "zh_Hans"}, {"sr-Latn-RS", "sr_Latn"}};
    for (const auto& [tag, code] : codes)
        EXPECT_EQ(AndroidDeviceSettings::LanguageCodeOf(tag), code);

    setenv("LANG", "de_AT.UTF-8", 1);
    AndroidDeviceSettings settings;
    EXPECT_EQ(settings.GetLanguageCode(), "de_AT");
    EXPECT_EQ(settings.GetRegion(), "AT");
    EXPECT_EQ(settings.GetKeyboards().at(0).languageDisplayName, "Deutsch");
}

TEST(Debugger, WritesATableForAPerson) {
    // The output is for reading and is not JSON: strings inside a list lose their quotes, true is
    // capitalised and list items end in a comma.
    const JsonTable table = {{"a", 1}, {"b", "x"}, {"c", JsonList{JsonTable{{"d", true}}, "y", nullptr}}};
    EXPECT_EQ(
        NuCore::Debugging::Debugger::ServerObjectAsString(table),
        "\n{\n\t\"a\" : 1,\n\t\"b\" : \"x\",\n\t\"c\": [\n\t{\n\t\t\"d\" : True\n\t},\n\t\ty,\n\t\t null,\n\t]\n}");
}

TEST(ListExtensions, KeepTheirOddRulesAndStayInsideTheList) {
    using namespace ListExtensions;
    Random::Shared().Seed(1);
    std::vector<int> list = {1, 2, 1};
    EXPECT_EQ(Pop(list), 1);
    EXPECT_THAT(list, ElementsAre(2, 1));
    // The list is now 2, 1, and every call leaves one possible result, so repeated draws must
    // agree. The predicate names the items to keep, not those to exclude. Weights that add up to
    // nothing give the first item.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(GetRandomExcluding(list, 2), 1);
        EXPECT_EQ(GetRandomExcluding(list, std::vector{1}), 2);
        EXPECT_EQ(GetRandomExcluding(list, [](int item) { return item == 2; }), 2);
        EXPECT_EQ(GetRandomWithWeights(list, {0, 5}), 1);
        EXPECT_EQ(GetRandomWithWeights(list, {0}), 2);
    }
    // With no candidate left the result is a default value, here 0.
    EXPECT_EQ(GetRandomExcluding(std::vector{7}, 1), 0);
    EXPECT_EQ(GetRandomWithWeights(std::vector<int>{}, {1}), 0);

    // The first call turns 2, 1 into 2, 9. The second reaches past the two items and writes
    // nothing, so no 8 turns up later. Doubling gives 2, 9, 2, 9, and the split takes its start of
    // -1 as the front.
    Fill(list, 9, 1, 2);
    Fill(list, 8, 0, 3);
    Concatenate(list, list);
    EXPECT_THAT(Split(list, -1, 3), ElementsAre(2, 9, 2));
    RemoveDuplicates(list);
    EXPECT_THAT(list, ElementsAre(2, 9));
}

namespace {

// The task is taken by value, so it lives in the coroutine's frame for as long as the wait lasts.
Routine WaitForTask(std::function<void()> task) {
    co_await WaitForThreadedTask(task);
}

using ThreadedTaskTest = EngineTest;

TEST_F(ThreadedTaskTest, HoldsTheRoutineUntilTheTaskEndsEvenByThrowing) {
    std::promise<void> release;
    // The future is shared because std::function needs a callable that can be copied, which a
    // plain future would prevent.
    const RoutineHandle routine =
        CoroutineHelper::Instance()->Run(WaitForTask([released = release.get_future().share()] {
            released.wait();
            throw std::runtime_error("on purpose");
        }));
    RunFrames(3);
    EXPECT_TRUE(routine.IsRunning());
    release.set_value();
    // The worker must have ended before the next frame runs, or the routine might rightly still be
    // waiting.
    Worker::WaitForAll();
    RunFrames();
    EXPECT_FALSE(routine.IsRunning());
    ExpectExceptions(1);
}

} // namespace
