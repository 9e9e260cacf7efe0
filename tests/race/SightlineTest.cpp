/*
 * Checks Sightline::To with a runner in clear view, a point out of the picture, and a cliff set in
 * between.
 */
#include "race/Sightline.h"
#include "race/RaceTest.h"

namespace {

class SightlineTest : public RaceTest {};

TEST_F(SightlineTest, ScenerySideOnHidesTheRunnerAndWhatHasABodyDoesNot) {
    StartOnProvingGround();
    RunSeconds(1);
    const auto chest = [] { return Position() + Vector3::UP; };
    EXPECT_TRUE(Sightline::To(chest(), 0.4f).onScreen);
    EXPECT_FALSE(Sightline::To(chest(), 0.4f).hidden);
    EXPECT_FALSE(Sightline::To(chest() + Vector3::BACK * 40, 0.4f).onScreen);

    // A cliff on the camera's side of the track, taller than the runner.
    const Handle<SceneObject> cliff =
        Template("Track/Ground").Instantiate({PROVING_GROUND_X + 3, 8, Position().z - 10}, {});
    cliff->SetLocalScale({1, 8, 20});
    EXPECT_TRUE(Sightline::To(chest(), 0.4f).hidden);
    // The cliff stays where it is; having a body is enough to take it out of the scenery.
    cliff->AddComponent<RigidBody>()->SetKinematic(true);
    EXPECT_FALSE(Sightline::To(chest(), 0.4f).hidden);
}

} // namespace
