/*
 * Checks when routines resume, what stops them and how one routine awaits another. The small
 * coroutines of the fixture append characters to one shared string, so its content shows both
 * which steps ran and in which order. Each test starts them on the same host component, advances
 * frames by hand and compares the string.
 */
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Say(char letter, Wait wait) {
        co_await std::move(wait);
        said += letter;
    }
    Routine Fail() {
        co_await Wait::NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine Around(Routine inner) {
        said += '(';
        co_await inner;
        said += ')';
    }
    Routine StopSelf() {
        co_await Wait::NextFrame();
        // The handle belongs to the outer routine, so this stops the whole chain from within. The
        // code runs on to the next wait: 's' is still added, '!' and the outer ')' are not.
        running.Stop();
        said += 's';
        co_await Wait::NextFrame();
        said += '!';
    }

    Handle<Component> host = SceneObject::Create("Host")->AddComponent<Component>();
    RoutineHandle running;
    std::string said;
};

TEST_F(RoutineTest, ZeroWaitsYieldAndResumeInStartOrder) {
    host->StartRoutine(Say('a', Wait::Seconds(0)));
    host->StartRoutine(Around(Say('b', Wait::Until([] { return true; }))));
    host->StartRoutine(Say('c', Wait::RealSeconds(-1)));
    // The outer routine runs at once until the inner one waits. Even a wait of zero, a negative
    // one or a condition already true gives way until a frame runs.
    EXPECT_EQ(said, "(");
    RunFrames();
    EXPECT_EQ(said, "(ab)c");
}

TEST_F(RoutineTest, OnlyGameTimeWaitsFollowTheScale) {
    Time::SetScale(0);
    running = host->StartRoutine(Say('g', Wait::Seconds(1)));
    host->StartRoutine(Say('r', Wait::RealSeconds(1)));
    host->StartRoutine(Say('f', Wait::For(running)));
    // 50 frames of 0.02 make one real second but no game time, as the scale is 0.
    RunFrames(50, 0.02f);
    EXPECT_EQ(said, "r");
    Time::SetScale(0.5f);
    // At half scale a frame adds 0.01 game seconds, so 99 frames reach 0.99 and the next one
    // completes the second. 'f' waits for that routine and follows in the same frame.
    RunFrames(99, 0.02f);
    EXPECT_EQ(said, "r");
    RunFrames(1, 0.02f);
    EXPECT_EQ(said, "rgf");
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWait) {
    running = host->StartRoutine(Around(StopSelf()));
    RunFrames(5);
    EXPECT_EQ(said, "(s");
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(RoutineTest, ItDiesWithADeactivatedOwnerButNotADisabledOne) {
    host->StartRoutine(Say('a', Wait::NextFrame()));
    host->Object().SetActive(false);
    // Activating the object again does not bring 'a' back.
    host->Object().SetActive(true);
    host->StartRoutine(Say('b', Wait::NextFrame()));
    host->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(said, "b");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndNoOther) {
    ExpectExceptions(1);
    host->StartRoutine(Around(Fail()));
    host->StartRoutine(Say('a', Wait::NextFrame()));
    RunFrames(2);
    // The missing ')' shows that the exception also ended the routine awaiting the failed one.
    EXPECT_EQ(said, "(a");
}

} // namespace
