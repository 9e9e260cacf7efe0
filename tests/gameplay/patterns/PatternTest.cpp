/*
 * Runs movements and patterns on spawned objects and checks where the objects stand after a given
 * game time. Make builds an object from component JSON and keeps it in a shared handle, and XAfter
 * advances frames and reads the world x. Time adds up within a test, so every XAfter continues
 * from the last one and the order of the calls matters. A pattern plays the movements on its
 * object one after the other, while a lone movement runs by itself.
 */
#include "gameplay/patterns/Pattern.h"

#include "app/Components.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using NuGameplay::Pattern;
using NuGameplay::PatternMovement;

namespace {

// A sixteenth is exact in binary, so the frame times add up without rounding and the tests can
// compare exact positions.
constexpr float TICK = 0.0625f;

/// One second along x from 0 to 1, then one from 1 to 3.
constexpr const char* TWO_STEPS = R"(
    "PatternMovement": {"type": "Position", "end": [1, 0, 0], "duration": 1, "loops": 5},
    "PatternMovement#2": {"type": "Position", "initial": [1, 0, 0], "end": [3, 0, 0], "duration": 1})";

class PatternTest : public EngineTest {
protected:
    PatternTest() { RegisterAllComponents(); }

    void Make(const std::string& components, Handle<SceneObject> parent = {}) {
        object = Spawn(R"({"components": {)" + components + "}}", parent);
    }
    // The division truncates, so seconds should be a multiple of TICK: 1.25 gives 20 frames.
    float XAfter(float seconds) {
        RunFrames(static_cast<int>(seconds / TICK), TICK);
        return object->Position().x;
    }

    Handle<SceneObject> object;
};

TEST_F(PatternTest, AMovementRepeatsBackAndForthAndReportsTheTimeLeftOver) {
    Make(R"("PatternMovement": {"type": "Position", "end": [4, 0, 0], "duration": 1, "loops": 2, "pingpong": true})");
    std::vector<float> reports;
    object->GetComponent<PatternMovement>()->Play([&](float excess) { reports.push_back(excess); }, 0.03125f, 1);
    // With the head start of 0.03125 the clock reads 1.28125, which is 0.28125 into the way back:
    // 4 * (1 - 0.28125) = 2.875.
    EXPECT_FLOAT_EQ(XAfter(1.25f), 2.875f);
    EXPECT_FLOAT_EQ(XAfter(1), 1.125f);
    EXPECT_FLOAT_EQ(XAfter(3), 4);
    // Every frame ends an odd number of 1/32 seconds in, so the frame that crosses the end of a
    // pass has 0.03125 left to report.
    EXPECT_THAT(reports, testing::ElementsAre(0.03125f));
}

TEST_F(PatternTest, APassWithAPhaseWrapsRoundAndCoversWorldUnits) {
    Make(R"("PatternMovement": {"type": "Position", "initial": [1, 0, 0], "end": [9, 0, 0], "duration": 2,
                                "initialTime": 0.5, "playAtStart": true})",
         Spawn(R"({"scale": 2})"));
    // In world units x is 1 + 8 * phase, and the phase starts at 0.5 / 2 = 0.25. One second makes
    // it 0.75, hence 7; then 1.125 wraps to 0.125, hence 2. The pass ends where it began, at 0.25,
    // hence 3.
    EXPECT_FLOAT_EQ(XAfter(1), 7);
    EXPECT_FLOAT_EQ(XAfter(0.75f), 2);
    EXPECT_FLOAT_EQ(XAfter(5), 3);
    object->GetComponent<PatternMovement>()->Stop(true);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, 1);
}

TEST_F(PatternTest, TurnsScalesAndRidesASpline) {
    Make(R"("Spline": {"points": [0, [0, 0, -1], [0, 0, -2], [0, 0, -3]]},
        "PatternMovement": {"type": "Scale", "initial": 1, "end": 5, "duration": 1, "playAtStart": true,
                            "curve": [[0, 0], [0.25, 0.5], [1, 1]]},
        "PatternMovement#2": {"type": "Spline", "spline": ".", "duration": 1, "reversed": true, "playAtStart": true,
                              "orientateToSplineDirection": true})");
    const Handle<SceneObject> rider = object;
    Make(R"("PatternMovement": {"type": "Rotation", "end": [0, 360, 0], "duration": 1, "playAtStart": true})");
    // Both objects move in these frames. The curve has its key 0.5 at this time, so the scale is 1
    // + 4 * 0.5 = 3.
    XAfter(0.25f);
    EXPECT_FLOAT_EQ(rider->LocalScale().y, 3);
    EXPECT_FLOAT_EQ(rider->Position().z, -2.25f);
    // Although the reversed ride moves towards +z, the object faces the way the spline itself
    // runs.
    EXPECT_NEAR(rider->Forward().z, -1, 1e-5);
    EXPECT_NEAR(object->Forward().x, 1, 1e-5);
}

TEST_F(PatternTest, APingPongPlaysItsTurningStepTwiceAndKeepsTime) {
    Make(R"("Pattern": {"pingpong": true},)" + std::string(TWO_STEPS));
    EXPECT_FLOAT_EQ(XAfter(0.25f), 0.25f);
    // A cycle lasts four seconds: first step, second step, second backwards, first backwards. The
    // "loops" of the first step do not lengthen it here.
    for (const float x : {1.5f, 2.5f, 0.75f, 0.25f, 1.5f})
        EXPECT_FLOAT_EQ(XAfter(1), x);
}

TEST_F(PatternTest, StopsWhereItIsAndGoesOnWithTheFollowingStep) {
    Make(R"("Pattern": {"playOnStart": false, "timeOffset": 1.5}, "PatternDrawer": {},)" + std::string(TWO_STEPS));
    const Handle<Pattern> pattern = object->GetComponent<Pattern>();
    pattern->StopPattern();
    EXPECT_FLOAT_EQ(XAfter(1), 0);
    EXPECT_EQ(object->GetComponentsInChildren<LineRenderer>().size(), 2u);

    pattern->PlayPattern();
    EXPECT_FLOAT_EQ(XAfter(0.25f), 2.5f) << "the offset skips the first step";
    pattern->StopPattern();
    EXPECT_FLOAT_EQ(XAfter(1), 2.5f);
    pattern->PlayPattern();
    // Playing again enters the first step half way, at 0.5, rather than finishing the second from
    // 2.5.
    EXPECT_FLOAT_EQ(XAfter(0.25f), 0.75f);
}

TEST_F(PatternTest, AFrameOfHugeLengthSkipsItsWholeCycles) {
    Make(R"("Pattern": {"pingpong": true},)" + std::string(TWO_STEPS));
    XAfter(0.25f);
    // One tick is now 62.5 million seconds, over 15 million cycles of four seconds, far too many
    // to play one by one.
    Time::SetScale(1e9f);
    const float x = XAfter(TICK);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 3);
    Time::SetScale(1);
    // A float clock left at 62.5 million would lose a tick of 0.0625 to rounding, and the object
    // would stand still.
    EXPECT_NE(XAfter(TICK), x);
}

// A cycle of no length can neither be divided into the elapsed time nor use any of it up. The
// first object is just run; the check reads the second.
TEST_F(PatternTest, OneWithNoStepOfAnyLengthDoesNothing) {
    Make(R"("Pattern": {})");
    Make(R"("Pattern": {"timeOffset": -1}, "PatternMovement": {"type": "Position"})");
    EXPECT_FLOAT_EQ(XAfter(1), 0);
}

} // namespace
