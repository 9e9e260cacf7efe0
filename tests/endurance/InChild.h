#pragma once

#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

/// Runs the function in a copy of this process, as one launch of the game. Returns its exit code: 1 when an
/// expectation failed or a callback threw, and 128 plus the signal when one ended it.
inline int InChild(const std::function<void()>& launch) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int earlierFailures = result.total_part_count();
        Log::Catch("A launch", launch);
        std::fflush(nullptr);
        _exit(result.total_part_count() > earlierFailures || Log::ExceptionCount() > 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

constexpr int KILLED = 128 + SIGKILL;
