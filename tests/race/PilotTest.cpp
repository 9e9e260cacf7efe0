#include "game/props/ForceApplierObject.h"
#include "race/RaceTest.h"

namespace {

class PilotTest : public RaceTest, public testing::WithParamInterface<int> {};

// Foam sprayed early, as a player or a monkey may, sticks a spring down for the rest of the race; the level's hint to
// let the spring throw the runner then leads into the sea for ever.
TEST_P(PilotTest, RampsWhereFoamHasStuckDownTheSpringsThatItWasToldToUse) {
    StartRace(GetParam());
    for (const Handle<ForceApplierObject>& spring : SceneObject::FindAll<ForceApplierObject>())
        while (spring->IsArmed())
            spring->TriggerHit();

    Autoplayer player;
    const double start = Time::Now();
    while (!player.Watcher().HasCrossedLine() && Time::Now() - start < 90)
        player.PlayFrame();
    ASSERT_TRUE(player.Watcher().HasCrossedLine()) << "it came to z = " << Position().z;
}

// The levels with springs.
INSTANTIATE_TEST_SUITE_P(Course, PilotTest, testing::Values(4, 10, 11, 12));

} // namespace
