/*
 * Checks how a spline is evaluated, measured and edited, and how other components draw it and
 * place copies along it. Make spawns the spline on an object at y = 5, so a result with y = 0 is
 * in the spline's own coordinates and one with y = 5 is in the world's. Points come in groups of
 * three per curve, with an anchor at every third index and its handles on either side. Most tests
 * edit one spline step by step, so later expectations build on earlier edits.
 */
#include "gameplay/splines/SplineDrawer.h"

#include "app/Components.h"
#include "platform/render/effects/LineRenderer.h"
#include "support/EngineTest.h"

using NuGameplay::Spline;
using Mode = Spline::BezierControlPointMode;

namespace {

// The casts let a test pass ints and doubles, which would otherwise be narrowing conversions
// inside the braces.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Vector3::Distance(arg, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 0.01f;
}

/// A segment nine long, then one three long, along x.
constexpr const char* UNEVEN = R"("points": [0, [3,0,0], [6,0,0], [9,0,0], [10,0,0], [11,0,0], [12,0,0]])";

class SplineTest : public EngineTest {
protected:
    SplineTest() { RegisterAllComponents(); }

    Handle<Spline> Make(const std::string& fields, const std::string& others = "") {
        return Spawn(R"({"position": [0, 5, 0], "components": {"Spline": {)" + fields + "}" + others + "}}")
            ->GetComponent<Spline>();
    }
};

TEST_F(SplineTest, EvaluatesWithinItsPoints) {
    const Handle<Spline> spline = Make("");
    EXPECT_THROW(spline->GetPoint(0), std::out_of_range);
    // Until now the spline has no points. This gives it four, from x = 1 to x = 4, so that x = 1 +
    // 3t, with t held within 0 and 1.
    spline->InitSpline();
    EXPECT_THAT(spline->GetPoint(0.5f), IsAt(2.5, 0, 0));
    EXPECT_THAT(spline->GetPoint(-1), IsAt(1, 0, 0));
    EXPECT_THAT(spline->GetPoint(7), IsAt(4, 0, 0));
    EXPECT_THAT(spline->GetVelocity(1), IsAt(3, 0, 0));
    // At 0.25 the last two weights are 0.140625 and 0.015625, so x = 8 * 0.15625 = 1.25.
    EXPECT_THAT(Spline::GetPoint({}, {0, 4, 0}, {8, 4, 0}, {8, 0, 0}, 0.25f), IsAt(1.25, 2.25, 0));

    float t = 0;
    EXPECT_THAT(spline->FindClosestPoint({1.9f, 3, 0}, t, 10), IsAt(1.9, 0, 0));
    EXPECT_NEAR(t, 0.3, 1e-5);
    // The ends may come in either order; half of a length of 3 is 1.5.
    EXPECT_NEAR(spline->GetLengthApproximately(0.75f, 0.25f, 7), 1.5, 1e-4);
    // A thousandth of this range is too small to change a float near 0.5, so a loop adding such
    // steps would never end.
    EXPECT_NEAR(spline->GetLengthApproximately(0.5f, 0.5000001f, 1000), 0, 1e-4);
}

TEST_F(SplineTest, SharesTheParameterByLengthAlsoAfterAnEdit) {
    const Handle<Spline> spline =
        Make(UNEVEN + std::string(R"(, "distributedEvaluation": true, "isInWorldSpace": true)"));
    EXPECT_THAT(spline->GetPointInternal(0.5f, false), IsAt(9, 0, 0));
    // Three quarters of the length of 12 is 9, where the raw parameter would be 0.5, as the check
    // above shows.
    EXPECT_THAT(spline->GetPoint(0.75f), IsAt(9, 5, 0));
    EXPECT_THAT(spline->GetPoint(std::nextafter(1.0f, 0.0f)), IsAt(12, 5, 0));

    spline->SetControlPoint(6, {18, 5, 0});
    // Both curves are now 9 long, so the middle is their shared anchor. Lengths kept from before
    // the edit would give 6.
    EXPECT_THAT(spline->GetPoint(0.5f), IsAt(9, 5, 0));

    // All points coincide, so the total length to divide by is zero. SetPoints takes local points,
    // while SetControlPoint above took a world one.
    spline->SetPoints(std::vector(7, Vector3::ONE));
    EXPECT_THAT(spline->GetPoint(0.3f), IsAt(1, 6, 1));
}

TEST_F(SplineTest, HandlesFollowTheirAnchorAndItsMode) {
    const Handle<Spline> spline = Make(UNEVEN);
    spline->SetControlPoint(3, {9, 1, 0});
    EXPECT_THAT(spline->GetControlPoint(2), IsAt(6, 1, 0));
    EXPECT_THAT(spline->GetControlPoint(4), IsAt(10, 1, 0));

    spline->SetControlPointMode(3, Mode::Aligned);
    spline->SetControlPoint(4, {9, 3, 0});
    // Aligned turns the opposite handle but keeps its distance of 3 from the anchor: 1 - 3 = -2.
    EXPECT_THAT(spline->GetControlPoint(2), IsAt(9, -2, 0));
    spline->SetControlPointMode(2, Mode::Mirrored);
    // Point 2 shares the mode of anchor 3. The handle named in the call stays, and the other
    // becomes its mirror image: 2 * 1 - (-2) = 4.
    EXPECT_THAT(spline->GetControlPoint(4), IsAt(9, 4, 0));

    spline->SetControlPointMode(0, Mode::Mirrored);
    spline->SetLoop(true);
    EXPECT_THAT(spline->GetControlPoint(6), IsAt(0, 0, 0));
    // Closing the loop moves point 6 onto point 0 but leaves handle 5 at 11, whose mirror image
    // about 0 is -11.
    EXPECT_THAT(spline->GetControlPoint(1), IsAt(-11, 0, 0));
    EXPECT_EQ(spline->GetControlPointMode(6), Mode::Mirrored);
}

TEST_F(SplineTest, AddsAnAnchorBetweenTwoOthers) {
    const Handle<Spline> spline = Make(UNEVEN);
    // None of these has an anchor on both sides to go between, so the call changes nothing.
    for (const int anchor : {-1, 0, 3})
        spline->AddPointAtIndex(anchor);
    EXPECT_EQ(spline->CurveCount(), 2);
    spline->AddPointAtIndex(1);
    // The new anchor is midway between 0 and 9 with a handle one unit to either side, and the old
    // handles stay where they were.
    EXPECT_THAT(spline->Points(),
                testing::ElementsAre(IsAt(0, 0, 0), IsAt(3, 0, 0), IsAt(3.5, 0, 0), IsAt(4.5, 0, 0), IsAt(5.5, 0, 0),
                                     IsAt(6, 0, 0), IsAt(9, 0, 0), testing::_, testing::_, testing::_));
}

TEST_F(SplineTest, IsDrawnAndLinedWithCopies) {
    WriteAsset("Post.json", R"({"name": "Post"})");
    const Handle<Spline> spline = Make(UNEVEN, R"(, "SplineDrawer": {"spline": ".", "updateInRealtime": true},
        "SplinePlacer": {"spline": ".", "density": 2.5, "objectToSpawn": "Post", "faceDirection": true})");
    RunFrames(2);
    SceneObject& object = spline->Object();
    ASSERT_EQ(object.ChildCount(), 4);
    EXPECT_THAT(object.Child(2).Position(), IsAt(7.2, 0, 0));
    EXPECT_THAT(object.Child(2).Forward(), IsAt(1, 0, 0));

    // Moving the end after the first drawing shows that the line follows later edits.
    spline->SetControlPoint(6, {20, 0, 0});
    RunFrames(2);
    const Handle<LineRenderer> line = object.GetComponent<NuGameplay::SplineDrawer>()->LineRender();
    EXPECT_EQ(line->PointCount(), 101);
    EXPECT_THAT(line->Points().back(), IsAt(20, 0, 0));
}

} // namespace
