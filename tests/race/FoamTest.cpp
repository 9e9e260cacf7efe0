/*
 * Drives the foam gun through aiming, firing, the tank's drain and refill, and the triggers that
 * blobs set off. Most tests stand the runner on the flat proving ground, so that the level's own
 * obstacles play no part. Foam is made either by holding the pointer, which also slows time, or by
 * placing a blob or firing the gun directly, which leaves the input out of it.
 */
#include "game/foam/FoamManager.h"
#include "game/foam/KinematicByFoam.h"
#include "game/foam/Trajectory.h"
#include "gameplay/events/GameplayEvents.h"
#include "race/RaceTest.h"

namespace {

class FoamTest : public RaceTest {};

struct Ramp {
    float angle;
    float framesASecond;
    bool turbo;
};

class RampTest : public RaceTest, public testing::WithParamInterface<Ramp> {};

// The tuning of the gun, the blobs and the probes stands or falls with this.
TEST_P(RampTest, HoldingCarriesTheRunnerUpAndOverADeepGap) {
    StartRace();
    // The first track ends at z = 10 at height 8 and the next begins at z = 17 at height 10, so
    // the foam must bridge seven units and rise two.
    Place("Ground", -5, 8, 1, 15);
    Place("Ground", 17, 10, 1, 30);
    Player().Object().SetPosition({PROVING_GROUND_X, 8, 0});
    if (GetParam().turbo)
        GameplayEvents::SendTurboActivatedEvent();
    ASSERT_TRUE(RunUntil([] { return Position().z > 7; }));
    Hold();
    RunFrames();
    Gun().SetAimTrajectory(GetParam().angle);
    // The frame limit turns a runner that falls or sticks into a failed check below, not an
    // endless loop.
    for (int frame = 0; frame < 2000 && Position().z < 17; ++frame)
        RunFrames(1, 1 / GetParam().framesASecond);
    Input::ReleasePointer();
    RunSeconds(2);
    EXPECT_GT(Position().z, 22);
    EXPECT_NEAR(Position().y, 10, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Foam, RampTest,
                         testing::Values(Ramp{45, 60, false}, Ramp{90, 60, false}, Ramp{62, 24, false},
                                         Ramp{62, 144, false}, Ramp{62, 60, true}));

TEST_F(FoamTest, DragAimsWithinItsLimits) {
    StartOnProvingGround();
    const auto settings = RaceTuning()->playerCharacterSettings;
    // The result is the old angle less the new one, so it is positive when the aim goes down.
    const auto drag = [](Vector2 pixels, int frames = 1, float delta = FRAME) {
        const float before = Gun().GetCurrentTrajectoryValue();
        for (int frame = 0; frame < frames; ++frame) {
            Input::MovePointer(Input::PointerPosition() + pixels);
            RunFrames(1, delta);
        }
        return before - Gun().GetCurrentTrajectoryValue();
    };
    Hold();
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.003f);
    // Both axes count together: 2 + 3 pixels over 540, times the sensitivity. The drag of 400
    // pixels after it meets the speed limit instead.
    EXPECT_NEAR(drag({2, 3}), 5.0f / 540 * settings->controlSensitivity, 1e-3f);
    EXPECT_NEAR(drag({0, -400}), -settings->maxControlSpeed * FRAME, 1e-3f);
    EXPECT_EQ(drag({0, 5}, 1, 0), 0) << "a frame of no length";
    drag({0, 20}, 80);
    EXPECT_EQ(Gun().GetCurrentTrajectoryValue(), -60);
    drag({-20, 0}, 80);
    EXPECT_EQ(Gun().GetCurrentTrajectoryValue(), 90);
    Input::ReleasePointer();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(drag({0, 5}), 0);
}

TEST_F(FoamTest, SlowMotionOfNothingCountsAsTheUsualOne) {
    StartOnProvingGround();
    // Taken literally, a scale of 0 would stop time for as long as the pointer is held.
    RaceTuning()->playerCharacterSettings->slowMotionSpeed = 0;
    Hold();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
}

TEST_F(FoamTest, EmptyTankStopsTheJetAndRefillsOnlyAfterLettingGo) {
    EXPECT_EQ(FoamManager::GetFoamLevel(), 0) << "a tank of no size";
    StartOnProvingGround();
    Hold();
    ASSERT_TRUE(RunUntil([] { return !FoamManager::HasEnoughFoam(); }));
    // The pointer stays down for ten more seconds to show that the refill waits for its release.
    RunSeconds(10);
    EXPECT_FALSE(Gun().IsShooting());
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_EQ(FoamManager::GetFoamLevel(), 0);

    Input::ReleasePointer();
    // This wait ends 0.1 s short of the delay and the next one 0.2 s past it: for a delay of 2000
    // ms, at 1.9 s and 2.2 s.
    RunSeconds(static_cast<float>(RaceTuning()->foamSettings->foamRecoveryDelayFromZeroMS) / 1000 - 0.1f);
    EXPECT_EQ(FoamManager::GetFoamLevel(), 0);
    RunSeconds(0.3f);
    EXPECT_GT(FoamManager::GetFoamLevel(), 0);
    RunSeconds(5);
    EXPECT_EQ(FoamManager::GetFoamLevel(), 1);
    EXPECT_THAT(Blobs(), testing::IsEmpty()) << "the camera has left them behind";
}

TEST_F(FoamTest, SweepLeavesARowButNothingIsPlacedWithoutATarget) {
    StartOnProvingGround();
    RunSeconds(0.5f);
    // A disabled runner stays where it is put, so each shot starts from a chosen place.
    Player().SetEnabled(false);
    const auto fireAt = [](Vector3 position) {
        Player().Object().SetPosition(position);
        const std::size_t before = Blobs().size();
        Gun().SetAimTrajectory(90);
        Gun().TryFireSequence(true, 1000);
        const std::size_t placed = Blobs().size() - before;
        Time::BeginFrame(0.05f);
        return placed;
    };
    const Vector3 here = Position();
    Time::BeginFrame(0.05f);
    EXPECT_EQ(fireAt(here), 1u);
    // The target has moved three units since the last shot, and the gun fills the way with a row
    // of five. Once the target has been lost, the next shot at the old place leaves one blob, with
    // no row across the break.
    EXPECT_EQ(fireAt(here + Vector3::BACK * 3), 5u);
    EXPECT_EQ(fireAt(here + Vector3::RIGHT * 500), 0u);
    EXPECT_EQ(Gun().GetReticulePos(), Trajectory::NO_TARGET);
    EXPECT_EQ(fireAt(here), 1u);
    EXPECT_NEAR(Gun().GetReticulePos().y, 0, 0.01f) << "the reticule snaps back";
    EXPECT_EQ(fireAt(here + Vector3::FORWARD * 60), 0u) << "out of sight";
}

TEST_F(FoamTest, TutorialWaitsForFoamAndKeepsOnlyWhatHitsItsTarget) {
    StartRace(0);
    Gun().InstantiateGlobule(Position() + Vector3{0, 4, 3});
    RunSeconds(0.4f);
    EXPECT_THAT(Blobs(), testing::IsEmpty());

    RunSeconds(10);
    // By now the runner should have come to its stop, and five more seconds must not move it until
    // foam is sprayed.
    const float stop = Position().z;
    RunSeconds(5);
    EXPECT_NEAR(Position().z, stop, 0.05f);
    Hold();
    ASSERT_TRUE(RunUntil([&] { return Position().z > stop + 4; }));
    EXPECT_EQ(FoamManager::GetFoamLevel(), 1);
    EXPECT_GT(Blobs().size(), 15u);
}

TEST_F(FoamTest, TriggerPassesBlobsOnUntilItsLastObjectTakesTheHit) {
    StartOnProvingGround();
    const auto root = Spawn(R"({"position": [20, 20, 30], "children": [
        {"name": "Lamp", "active": false},
        {"name": "Crate", "layer": "Prop", "components": {
            "RigidBody": {}, "KinematicByFoam": {"bodyToFreeze": ".", "resetOnDeath": true}}},
        {"name": "Switch", "layer": "FoamSensor", "components": {
            "BoxCollider": {"trigger": true}, "FoamTrigger": {"objectsToEnable": ["Lamp"]}}},
        {"name": "Freezer", "layer": "FoamSensor", "components": {
            "BoxCollider": {"trigger": true}, "FoamTrigger": {"objectsToEnable": ["Crate"], "useInterface": true}}}]})");
    const Handle<SceneObject> lamp = root->Find("Lamp");
    const Handle<SceneObject> crate = root->Find("Crate");
    // In the first round the blob lights the lamp, which uses that trigger up, so the lamp stays
    // dark in the second. The crate freezes both times, because the player's death puts it back
    // and its trigger works again.
    for (const bool isFirst : {true, false}) {
        RunSeconds(0.2f);
        EXPECT_FALSE(crate->GetComponent<KinematicByFoam>()->IsFrozen());
        Gun().InstantiateGlobule(root->Position());
        RunSeconds(0.2f);
        const Vector3 frozenAt = crate->LocalPosition();
        RunSeconds(0.2f);
        EXPECT_EQ(crate->LocalPosition(), frozenAt);
        EXPECT_EQ(crate->Layer(), Layers::Index("Ground"));
        EXPECT_EQ(lamp->IsActiveSelf(), isFirst);

        lamp->SetActive(false);
        GameplayEvents::SendRacerDiedEvent(true);
        EXPECT_EQ(crate->LocalPosition(), Vector3::ZERO);
        EXPECT_EQ(crate->Layer(), Layers::Index("Prop"));
    }
}

} // namespace
