/*
 * Runs launches of the game in forked copies of the test process, and repeats rounds over a range
 * of seeds. A failure inside a copy reaches the test only through the exit code.
 */
#include "endurance/Launches.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Processor seconds, so that a busy machine does not look like a hang.
constexpr rlimit TIME_LIMIT{300, 310};

// Text that does not start with a number makes stoi throw.
int FromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

} // namespace

int InChild(const std::function<void()>& launch) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A launch that spins gets SIGXCPU at 300 seconds, which returns 152 and so is not taken
        // for KILLED, 137.
        setrlimit(RLIMIT_CPU, &TIME_LIMIT);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        // The copy inherits the results so far, so only what is added to them counts.
        const int earlierFailures = result.total_part_count();
        Log::Catch("A launch", launch);
        std::fflush(nullptr);
        // Skips the exit handlers and destructors copied from the parent, hence the flush by hand.
        _exit(result.total_part_count() > earlierFailures || Log::ExceptionCount() > 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void ForEachSeed(int usualCount, const std::function<void(int seed)>& round) {
    const int first = FromEnvironment("SEED", 1);
    const int count = FromEnvironment("ROUNDS", usualCount);
    // SEED=7 with ROUNDS=3 runs 7, 8 and 9, unless one fails first.
    for (int seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "SEED=" << seed);
        round(seed);
    }
}
