/*
 * Plays the booted game on a generated level with a single prop and checks what the prop does to
 * the runner, before and after foam. A test calls Load, then Go to start the race, then Meet to
 * run until the encounter has an outcome; Foam places blobs in between. The level, the player and
 * the prop are found by Load, so nothing else in the fixture may be used before it. After a death,
 * WaitForRespawn has to come before the next Meet.
 */
#include "game/flow/GameManager.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "support/app/AppTest.h"

using State = CharacterPlayer::State;

namespace {

constexpr float PROP_Z = 20;
/// A runner that gets this far has left the prop behind.
constexpr float BEYOND_Z = PROP_Z + 14;

// STUCK also serves Meet as the value for "not decided yet".
enum class Fate { PASSED, DIED, THROWN_BACK, STUCK };

/// The whole game, on a straight level that holds one prop.
class PropsTest : public AppTest {
protected:
    /// `gap` is the length of open water that starts at the prop's origin.
    void Load(const std::string& name, float gap = 0) {
        // The first ground is scaled to end where the prop stands and the second starts `gap`
        // further on. With a gap of 6 there is ground up to z = 20, water to 26, then ground
        // again. The scene has to be written before LoadNextLevel reads it.
        WriteAsset("Scenes/Level01.json", fmt::format(R"({{"objects": [{{"template": "Track/Level", "overrides": {{
            "Track/Finish": {{"position": [0, 0, 200]}}, "Bonus": {{"position": [0, 0, 200]}}, "Track": {{"children": [
                {{"template": "Track/Ground", "scale": [1, 3, {0}]}},
                {{"template": "Track/Ground", "position": [0, 0, {1}], "scale": [1, 3, 100]}},
                {{"template": "Props/{2}", "name": "Prop", "position": [0, 0, {0}]}}]}}}}}}]}})",
                                                      PROP_Z, PROP_Z + gap, name));
        // A fixed seed makes each run draw the same random numbers.
        Random::Shared().Seed(1);
        BootGame();
        RunFrames(10);
        NuGameplay::GameProgressManager::Instance()->OverrideLevel(1);
        LevelManager::Instance()->LoadNextLevel();
        GameManager::Instance()->SetFtueActive(false);
        RunFrames(10);
        player = Level::Instance()->GetPlayer();
        prop = Level::Instance()->Object().Find("Track/Prop");
        ASSERT_TRUE(player && prop);
    }

    // Sends the event that ends a countdown. It sets the runner off and arms the prop, and sending
    // it again later arms a foamed prop anew.
    static void Go() { GameplayEvents::SendCountdownFinishedEvent(); }

    /// Has the player's gun place blobs, at a point given from the prop's origin.
    void Foam(Vector3 point, int blobs = 1) {
        // The point is turned into world space for each blob, then a short run gives the blobs
        // time to touch the prop.
        for (int i = 0; i < blobs; ++i)
            player->GetComponent<Character>()->GetWeapon()->InstantiateGlobule(prop->TransformPoint(point));
        RunSeconds(0.15f);
    }

    /// Runs until the runner has met the prop.
    Fate Meet() {
        // The checks run each frame and the first that holds decides. A runner that is still dead
        // from the last encounter would count as DIED at once. Thrown back means moving towards
        // the start faster than 4, so a runner that merely stands still is not mistaken for it.
        Fate fate = Fate::STUCK;
        const auto isDecided = [&] {
            if (player->GetPlayerState() == State::DEAD)
                fate = Fate::DIED;
            else if (player->GetComponent<RigidBody>()->Velocity().z < -4)
                fate = Fate::THROWN_BACK;
            else if (player->Object().Position().z > BEYOND_Z)
                fate = Fate::PASSED;
            return fate != Fate::STUCK;
        };
        // When the limit of 12 runs out, no check has held and the answer is STUCK.
        return RunUntil(isDecided, 12) ? fate : Fate::STUCK;
    }

    void WaitForRespawn() {
        ASSERT_TRUE(RunUntil([&] { return player->GetPlayerState() == State::WAITING; }, 5));
    }

    // Compares two channels rather than an exact colour: the props here are red while armed and
    // lose it once foamed.
    bool IsRed(std::string_view part) const {
        const Color color = prop->Find(part)->GetComponent<MeshRenderer>()->GetColor();
        return color.r > color.b;
    }
    Vector3 Where(std::string_view part) const { return prop->Find(part)->Position(); }

    Handle<CharacterPlayer> player;
    Handle<SceneObject> prop;
};

TEST_F(PropsTest, TheBarrelKillsUntilTheFifthBlobAndIsRearmedByACountdown) {
    Load("SpikedBarrel");
    RunSeconds(0.5f);
    EXPECT_EQ(Where("Barrel").z, PROP_Z);
    Go();
    RunSeconds(0.3f);
    EXPECT_LT(Where("Barrel").z, PROP_Z - 0.5f);
    EXPECT_EQ(Meet(), Fate::DIED);
    WaitForRespawn();

    // Worked out anew for each call, because the barrel rolls on between them. The result is in
    // the prop's space, as Foam expects.
    const auto besideBarrel = [&] { return prop->Find("Barrel")->LocalPosition() + Vector3{1.8f, 0, 0}; };
    Foam(besideBarrel(), 4);
    EXPECT_TRUE(IsRed("Barrel"));
    // Four blobs have left it armed; these two bring the count to six, past the fifth that stops
    // it.
    Foam(besideBarrel(), 2);
    const Vector3 stoppedAt = Where("Barrel");
    EXPECT_FALSE(IsRed("Barrel"));
    EXPECT_EQ(Meet(), Fate::PASSED);
    EXPECT_EQ(Where("Barrel"), stoppedAt);

    Go();
    // Both extremes start from the prop's origin, which lies between the two ends, and widen as
    // the barrel rolls. After 400 frames they should have reached the From and To markers.
    float nearest = PROP_Z, furthest = PROP_Z;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        nearest = std::min(nearest, Where("Barrel").z);
        furthest = std::max(furthest, Where("Barrel").z);
    }
    EXPECT_NEAR(nearest, Where("From").z, 0.1);
    EXPECT_NEAR(furthest, Where("To").z, 0.1);
    EXPECT_TRUE(IsRed("Barrel"));
    EXPECT_TRUE(prop->Find("Barrel/KillBox")->IsActiveSelf());
}

// One collapsing prop: its template, the gap it spans, the part that gives way, and the child that
// is active only while foam holds it.
struct Bridge {
    const char* name;
    float length;
    const char* deck;
    const char* foamedLook;
};

class BridgeTest : public PropsTest, public testing::WithParamInterface<Bridge> {};

TEST_P(BridgeTest, GivesWayUnlessFoamedAndComesBackLooseAfterADeath) {
    const Bridge& bridge = GetParam();
    Load(bridge.name, bridge.length);
    const Vector3 home = Where(bridge.deck);
    Go();
    EXPECT_EQ(Meet(), Fate::DIED);
    WaitForRespawn();
    RunSeconds(0.3f);
    EXPECT_LT(Vector3::Distance(Where(bridge.deck), home), 0.01f);
    // An up vector with y above 0.999 is less than 3 degrees off level, so the deck is back
    // upright and not just back in place.
    EXPECT_GT(prop->Find(bridge.deck)->Up().y, 0.999f);

    // At the edge, so that the runner crosses on the deck and not on foam.
    Foam({1.8f, 0, 2});
    EXPECT_TRUE(prop->Find(bridge.foamedLook)->IsActiveSelf());
    EXPECT_EQ(Meet(), Fate::PASSED);

    // Only the death event sent with true loosens the deck; the one sent with false must leave the
    // foam's hold alone.
    GameplayEvents::SendRacerDiedEvent(false);
    EXPECT_TRUE(prop->Find(bridge.foamedLook)->IsActiveSelf());
    GameplayEvents::SendRacerDiedEvent(true);
    EXPECT_FALSE(prop->Find(bridge.foamedLook)->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Props, BridgeTest,
                         testing::Values(Bridge{"FallingFloor", 6, "Plank", "Plank/Secured"},
                                         Bridge{"Seesaw", 8, "Body", "Body/Frozen"},
                                         Bridge{"SinkingRaft", 6, "Body", "Body/Frozen"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(PropsTest, OnlyARunnerDropsTheFloor) {
    Load("FallingFloor", 6);
    Go();
    // On its usual layer the sensor might miss the blob altogether. The changed layer lets the two
    // meet, so the plank has to tell a blob from a runner.
    prop->Find("FallSensor")->SetLayer(Layers::Index("FoamSensor"));
    Foam({0, 1.9f, -1.4f});
    EXPECT_TRUE(prop->Find("Plank")->GetComponent<RigidBody>()->IsKinematic());
}

TEST_F(PropsTest, TheFanBlowsAgainAndAgainUntilBothRotorsAreFoamed) {
    Load("Fan");
    const Handle<ParticleEmitter> wind = prop->GetComponentInChildren<ParticleEmitter>();
    EXPECT_FALSE(wind->IsEmitting());
    Go();
    EXPECT_EQ(Meet(), Fate::THROWN_BACK);
    // Three blobs on the front rotor must not count for the back one, so the fan recovers and
    // pushes again.
    Foam({1.8f, 0, -1.6f}, 3);
    RunSeconds(1.5f);
    EXPECT_TRUE(wind->IsEmitting());
    EXPECT_EQ(Meet(), Fate::THROWN_BACK);

    // Within the pause after a push, whose end must not arm it again.
    Foam({1.8f, 0, 1.6f});
    RunSeconds(1.5f);
    EXPECT_EQ(Meet(), Fate::PASSED);
    EXPECT_FALSE(wind->IsEmitting());
    EXPECT_FALSE(IsRed("Housing"));

    Go();
    RunFrames(3);
    EXPECT_TRUE(wind->IsEmitting());
    EXPECT_TRUE(IsRed("Housing"));
    EXPECT_TRUE(prop->Find("ForceSensor")->GetComponent<Collider>()->IsEnabled());
}

TEST_F(PropsTest, ThePuncherWindsUpAgainUnlessFoamedInMidPunch) {
    Load("Puncher");
    const Handle<ParticleEmitter> puff = prop->Find("Glove/Puff")->GetComponent<ParticleEmitter>();
    Go();
    EXPECT_EQ(Meet(), Fate::THROWN_BACK);
    EXPECT_TRUE(RunUntil([&] { return puff->ParticleCount() > 0; }, 1)) << "the punch's clip says when to puff";
    RunSeconds(1.2f);
    EXPECT_EQ(Meet(), Fate::THROWN_BACK);
    // Meet returned the moment the runner was thrown, so the blob lands while the punch is still
    // under way. The wait that follows is as long as the one that let the glove wind up before.
    Foam({1.8f, 0, -1.5f});
    RunSeconds(1.2f);
    EXPECT_EQ(Meet(), Fate::PASSED);
    EXPECT_FALSE(IsRed("Glove"));
}

TEST_F(PropsTest, TheSpringboardThrowsThePlayerFarAndPushesNobodyElse) {
    Load("Springboard");
    Go();
    const Handle<SceneObject> other = Spawn(R"({"layer": "Character", "position": [0, 0.5, 20.3],
        "components": {"RigidBody": {"kinematic": true}, "SphereCollider": {}}})");
    RunSeconds(0.2f);
    other->Destroy();
    EXPECT_GT(Where("Pad").y, 0.8f);
    EXPECT_LT(player->Object().Position().y, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return player->Object().Position().y > 4; }, 8));
    ASSERT_TRUE(RunUntil([&] { return player->IsGrounded(); }, 3));
    EXPECT_GT(player->Object().Position().z, PROP_Z + 11);
}

TEST_F(PropsTest, TheDoorCrushesUntilFoamJamsIt) {
    Load("Door");
    const Vector3 open = Where("Gate");
    RunSeconds(0.5f);
    EXPECT_EQ(Where("Gate"), open);
    Go();
    const auto waitUntilOpen = [&] {
        // Waiting for the gate to fall first makes sure that the open position seen next is the
        // start of a fresh opening, with the most time left before it closes.
        ASSERT_TRUE(RunUntil([&] { return Where("Gate").y < 1; }, 3));
        ASSERT_TRUE(RunUntil([&] { return Where("Gate") == open; }, 3));
    };
    player->UseSlowMotion(1);
    waitUntilOpen();
    // Puts the player right under the gate, to be caught by its next fall.
    player->Object().SetPosition(prop->Position());
    EXPECT_EQ(Meet(), Fate::DIED);
    WaitForRespawn();

    waitUntilOpen();
    Foam({1.8f, 0, -1});
    player->StopSlowMotion();
    EXPECT_EQ(Meet(), Fate::PASSED);
    EXPECT_EQ(Where("Gate"), open);
    EXPECT_FALSE(IsRed("Gate"));

    GameplayEvents::SendShrinkFoamEvent();
    RunSeconds(1);
    Go();
    EXPECT_TRUE(RunUntil([&] { return Where("Gate").y < 1; }, 3));
}

TEST_F(PropsTest, TheSpikeBallKillsUntilFoamKnocksItOffTheTrack) {
    Load("SpikeBall");
    Go();
    EXPECT_EQ(Meet(), Fate::DIED);
    WaitForRespawn();
    Foam({0, 1.2f, -1.1f});
    EXPECT_EQ(Meet(), Fate::PASSED);
    // The ball may be knocked to either side, hence the absolute value.
    EXPECT_GT(std::abs(Where("Ball").x), 2);
}

TEST_F(PropsTest, TheBeachBallFliesFromTheRunner) {
    Load("BeachBall");
    Go();
    ASSERT_TRUE(RunUntil([&] { return Where("Ball").y > 2; }, 8));
    EXPECT_EQ(Meet(), Fate::PASSED);
}

} // namespace
