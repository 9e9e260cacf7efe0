/*
 * Starts one job that must finish and one that may be dropped, then checks that quitting waits for
 * the first alone.
 */
#include "platform/device/Worker.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(Worker, TheEndOfTheRunWaitsForWhatMustFinishAndAbandonsTheRest) {
    std::atomic<bool> isReleased = false, hasQuit = false;
    std::atomic<int> finished = 0;
    for (const Worker::AtQuit atQuit : {Worker::AtQuit::ABANDON, Worker::AtQuit::FINISH})
        Worker::Start(
            [&, atQuit] {
                if (atQuit == Worker::AtQuit::ABANDON)
                    isReleased.wait(false); // a decode that would take minutes
                ++finished;
            },
            atQuit);
    std::thread quit([&] {
        Worker::WaitAtQuit();
        hasQuit = true;
    });
    EXPECT_TRUE(WaitFor([&] { return hasQuit.load(); }));
    // The abandoned job is still blocked here, so the one counted is the job that had to finish.
    EXPECT_EQ(finished, 1);

    // The blocked job refers to this test's locals, so it must end before they do.
    isReleased = true;
    isReleased.notify_all();
    quit.join();
    EXPECT_TRUE(WaitFor([&] { return finished == 2; }));
}

} // namespace
