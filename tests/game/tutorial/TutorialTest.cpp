#include "game/levels/Level.h"
#include "game/runner/CharacterPlayer.h"
#include "game/screens/ScreenTest.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"

namespace {

/// The first lesson's start and stop markers, and the wall behind them.
constexpr float LESSON_START = 15;
constexpr float LESSON_STOP = 18;
constexpr float WALL = 22;

class TutorialTest : public ScreenTest {
protected:
    static SceneObject& Runner() { return Level::Instance()->GetPlayer()->Object(); }
    static float RunnerZ() { return Runner().Position().z; }

    /// Waits for the first lesson to hold the runner.
    static void AwaitLesson() {
        ASSERT_TRUE(Await("Tutorial"));
        ASSERT_TRUE(RunUntil([] { return RunnerZ() > LESSON_STOP - 0.1f; }, 10));
        RunSeconds(1);
        ASSERT_NEAR(RunnerZ(), LESSON_STOP, 0.1f);
    }

    static void Spray(bool on) {
        Input::MovePointer({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
        on ? Input::PressPointer() : Input::ReleasePointer();
    }
};

TEST_F(TutorialTest, ARunnerCarriedBackBehindALessonRunsAgain) {
    BootAtLevel(0);
    ASSERT_NO_FATAL_FAILURE(AwaitLesson());
    Runner().SetPosition(Runner().Position() + Vector3::BACK * 8);
    RunSeconds(1);
    EXPECT_GT(RunnerZ(), LESSON_START - 8 + 3) << "it runs at full speed behind the start";
    RunSeconds(3);
    EXPECT_NEAR(RunnerZ(), LESSON_STOP, 0.1f) << "and the lesson holds it again";
    EXPECT_TRUE(FindOnScreen("Tutorial"));
}

TEST_F(TutorialTest, EveryRestartTeachesTheLessonsAgain) {
    BootAtLevel(0);
    for (const float sprayedFor : {0.0f, 0.5f, 2.0f}) {
        ASSERT_NO_FATAL_FAILURE(AwaitLesson());
        Spray(true);
        ASSERT_TRUE(RunUntil([] { return !FindOnScreen("Tutorial"); }));
        RunSeconds(sprayedFor);
        Spray(false);
        ASSERT_TRUE(Tap("Restart"));
    }
    // The foam of the last try lies where the new lesson's sensors are, until the new level clears it.
    ASSERT_NO_FATAL_FAILURE(AwaitLesson());
    EXPECT_LT(RunnerZ(), WALL - 1);
}

} // namespace
