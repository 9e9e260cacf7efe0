/*
 * Kills the game again and again at random moments, and checks that each next launch finds a whole
 * save. Each round forks a launch that boots, compares what it loaded with the notes of the launch
 * before, then plays until it is killed. The notes lie in shared memory and are written by the
 * rename watcher, as the killed process can report nothing itself. The rounds leave the data
 * directory alone, so each goes on from the save of the last.
 */
#include "autoplay/Autoplayer.h"
#include "core/facade/Nuvora.h"
#include "endurance/FileFaults.h"
#include "endurance/Launches.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/device/Log.h"
#include "platform/math/Random.h"
#include "support/app/OnlineAppTest.h"

#include <ctime>

using namespace NuGameplay;

namespace {

/// The level and the money.
using Progress = std::pair<int, std::int64_t>;

struct Saves {
    Progress begun;
    Progress completed;
};

/// Has the system kill this process once it has worked that much longer.
void KillAfter(long nanoseconds) {
    // The clock counts processor time, not time on the wall, so a process that waits is not killed
    // sooner for it.
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec when{.it_value = {.tv_nsec = nanoseconds}};
    timer_t timer{};
    timer_create(CLOCK_PROCESS_CPUTIME_ID, &kill, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

class KilledGame : public OnlineAppTest {
protected:
    void BootWithTheLastSave() {
        // Copied before the watcher is set, because a save during the boot would overwrite the
        // notes.
        const Saves before = m_saves;
        FileFaults::WatchRenames([this](const std::filesystem::path& file, bool isDone) {
            if (file.filename() == "preferences.json")
                (isDone ? m_saves.completed
                        : m_saves.begun) = {Nuvora::GetInt(GameplaySaveKeys::PROGRESS_MANAGER_LEVEL, 0),
                                            Nuvora::GetLong(GameplaySaveKeys::SIMPLE_BANK_MONEY, 0)};
        });
        BootGame();
        const Progress found{GameProgressManager::CurrentLevel(), SimpleBank::Instance()->Money()};
        // A kill between the rename and the watcher's second call leaves the new save on disk but
        // noted only as begun, so either is right.
        ASSERT_THAT(found, testing::AnyOf(before.begun, before.completed));
        ASSERT_FALSE(exists(options.dataDirectory / "preferences.json.damaged"));
        // What was found is now the only save on disk, so both notes start from it.
        m_saves = {found, found};
    }

    /// Every other kill is aimed at a file operation, which a blind one would seldom meet.
    static void PlayUntilKilled(int seed) {
        Random random(seed);
        Autoplayer player;
        for (int frames = random.Range(0, 3000); frames > 0; --frames)
            player.PlayFrame();
        if (seed % 2 == 0)
            FileFaults::Arm(FileFaults::Kind::DEATH, random.Range(1, 40));
        else
            KillAfter(random.Range(1, 20'000'000));
        // An exception ends the loop, and the launch then exits with 1 instead of KILLED, which
        // fails the round.
        while (Log::ExceptionCount() == 0)
            player.PlayFrame();
    }

    // Made before the forks; an ordinary member would change only in the child's copy.
    Saves& m_saves = MakeShared<Saves>();
};

} // namespace

TEST_F(KilledGame, StartsAgainWithTheLastCompletedSave) {
    ForEachSeed(4, [&](int seed) {
        const int exitCode = InChild([&] {
            Random::Shared().Seed(seed);
            BootWithTheLastSave();
            if (!HasFailure())
                PlayUntilKilled(seed);
        });
        EXPECT_EQ(exitCode, KILLED);
    });
    // The last kill has no later round to check its save, so one more launch does.
    EXPECT_EQ(InChild([&] { BootWithTheLastSave(); }), 0);
    EXPECT_GT(m_saves.completed.first, 0) << "no level was ever saved";
}
