/*
 * Tries out helpers that have little to do with one another, from state machine and pool to
 * joystick and flock. The tests that need the engine share a fixture that registers the components
 * up front, since their objects are built from JSON by component name. In several of them a
 * request takes effect at the next update or frame, so the order of calls and checks is part of
 * what is tested.
 */
#include "app/Components.h"
#include "game/utilities/RandomAINameManager.h"
#include "game/utilities/SceneHelpers.h"
#include "gameplay/flocking/FlockAgent.h"
#include "gameplay/flocking/FlockManager.h"
#include "gameplay/input/VirtualJoystick.h"
#include "gameplay/math/MathHelper.h"
#include "gameplay/utilities/Accessor.h"
#include "gameplay/utilities/Pool.h"
#include "gameplay/utilities/StateMachine.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"

namespace {

using namespace NuGameplay;

class Toolkit : public EngineTest {
public:
    Toolkit() { RegisterAllComponents(); }
};

TEST_F(Toolkit, AStateMachineActsOnTheLastRequestAtItsNextUpdate) {
    StateMachine machine(3);
    std::string calls;
    for (const int state : {0, 1, 2}) {
        // state and kind are copied into the callbacks because these run after the loop, when its
        // variables are gone.
        const auto note = [&, state](char kind) {
            return [&, state, kind] { calls += fmt::format("{}{} ", kind, state); };
        };
        machine.RegisterState(state, note('+'), note('.'), note('-'));
    }
    RunFrames();
    machine.Update();
    EXPECT_EQ(machine.GetState(), -1);
    EXPECT_EQ(machine.GetStateTime(), 0);
    machine.SetState(0);
    machine.Update();
    // Both requests come before an update, so state 1 is replaced without being entered.
    machine.SetState(1);
    machine.SetState(2);
    EXPECT_TRUE(machine.IsState(0));
    machine.Update();
    // Asking for the current state neither leaves it nor enters it again; the update just runs its
    // step.
    machine.SetState(2);
    machine.Update();
    EXPECT_EQ(calls, "+0 .0 -0 +2 .2 .2 ");
    EXPECT_EQ(machine.GetLastState(), 0);
    // Entering state 2 started the time at 0, and the update after that added one frame.
    EXPECT_EQ(machine.GetStateTime(), FRAME);
}

TEST(MathHelpers, HandleWrapsTiesAndOverflow) {
    using namespace MathHelper;
    EXPECT_EQ(NormalizeAngle(-30), 330);
    // 350 is the same as -10 and lies within the range. 300 is -60, so it moves to -45 and comes
    // back as 315.
    EXPECT_EQ(ClampAngle(350, -45, 45), 350);
    EXPECT_EQ(ClampAngle(300, -45, 45), 315);
    EXPECT_NEAR(RoundRotation2D(Quaternion::Euler(0, 0, 15), 10).EulerAngles().z, 20, 1e-3f);
    EXPECT_NEAR(AngleBetween({1, 1}, {2, 0}), -45, 1e-3f);
    EXPECT_EQ(KeyInterpolate(15, 10, 20, 0, 100), 50);
    EXPECT_EQ(LongPower(3, 5), 243);
    // 2 to the power 63 is one more than the largest 64-bit integer and wraps to the smallest.
    EXPECT_EQ(LongPower(2, 63), INT64_MIN);
    EXPECT_EQ(ColorToHex(HexToColor("ff8000")), "FF8000FF");
    EXPECT_EQ(HexToColor("nonsense"), Color::CLEAR);
}

// Makes the inherited loop setting public, so that the test can change it between lookups.
struct Digits : Accessor<int, Digits> {
    using Accessor::m_loopLastX;
};

TEST_F(Toolkit, AnAccessorLoopsItsTail) {
    Digits& digits = *Digits::Instance();
    EXPECT_ANY_THROW(digits.Get(0));
    digits.SetList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // With ten entries and a tail of 3, index 13 gives 7 + (13 - 10) % 3 = 7. A tail of -1, or one
    // longer than the list, loops the whole list, so 13 gives 3. A tail of 0 stays on the last
    // entry, and a negative index gives the first.
    const int cases[][3] = {{3, 10, 7}, {3, 12, 9}, {3, 13, 7}, {-1, 13, 3}, {-1, -4, 0}, {0, 50, 9}, {25, 10, 0}};
    for (const auto& [tail, index, entry] : cases) {
        digits.m_loopLastX = tail;
        EXPECT_EQ(digits.Get(index), entry) << tail << " " << index;
    }
}

TEST_F(Toolkit, AFixedPoolRunsOutAndGivesBackWhatIsReturned) {
    const auto model =
        Spawn(R"({"components": {"MatchBoxCollider": {}, "ResetPosition": {}}})")->GetComponent<ResetPosition>();
    Pool pool(false, model, 1, {});
    const auto element = pool.GetElement<ResetPosition>();
    EXPECT_TRUE(element->Object().IsActiveSelf());
    // The pool holds one element and may not grow, so a second request comes back empty instead of
    // sharing the first.
    EXPECT_FALSE(pool.GetElement<ResetPosition>());
    pool.ReturnElement(element);
    EXPECT_FALSE(element->Object().IsActiveSelf());
    EXPECT_EQ(pool.GetElement<ResetPosition>(), element);
    // With the growing flag, even a pool that starts with no elements can supply one.
    EXPECT_TRUE(Pool(true, model, 0, {}).GetElement<ResetPosition>());
}

TEST_F(Toolkit, ACameraGetsBandsOnATallScreen) {
    Screen::SetSize(1080, 2340);
    const auto camera = Spawn(R"({"components": {"Camera": {}, "CameraAutoFit": {}}})")->GetComponent<Camera>();
    RunFrames();
    // The picture keeps 0.8227 of the height, and the rest is split evenly: (1 - 0.8227) / 2 is
    // about 0.0886 at the bottom and the same at the top.
    EXPECT_NEAR(camera->Viewport().height, 0.8227f, 1e-4f);
    EXPECT_NEAR(camera->Viewport().y, 0.0886f, 1e-4f);
}

struct Steered : Component, IJoyControllable {
    void ControlChanged(Vector2 offset) override { x = offset.x; }
    void ControlStop() override { x.reset(); }
    void ControlStart() override {}

    // Empty while nothing steers, which dragTo reports as -1.
    std::optional<float> x;
};

TEST_F(Toolkit, AJoystickWaitsForTheDeadZoneAndTrailsTheFinger) {
    Screen::SetSize(1000, 2000);
    const auto area = Spawn(R"({"components": {"Canvas": {}, "TouchArea": {}, "VirtualJoystick": {}}})");
    const auto steered = area->AddComponent<Steered>();
    const auto dragTo = [&](float x) {
        Input::MovePointer({x, 500});
        RunFrames();
        return steered->x.value_or(-1);
    };
    dragTo(100);
    Input::PressPointer();
    RunFrames();
    // The press is at 100 on a screen 1000 wide. 40 pixels stay within the dead zone and 60 give
    // 0.06; once steering has begun, even 10 count, as 0.01. At 600 the offset is cut to 0.3 and
    // the centre is pulled along to 300, so going back to 400 leaves 0.1.
    for (const auto& [x, offset] : {std::pair{140.f, -1.f}, {160, 0.06f}, {110, 0.01f}, {600, 0.3f}, {400, 0.1f}})
        EXPECT_NEAR(dragTo(x), offset, 1e-4f);
    Input::ReleasePointer();
    EXPECT_EQ(dragTo(400), -1);
}

TEST_F(Toolkit, AFlockIgnoresWhatHasNoDirection) {
    FlockManager& flock = *FlockManager::Instance();
    const auto add = [&](float x) {
        const auto object = Spawn(R"({"components": {"RigidBody": {"useGravity": false}, "FlockAgent": {}}})");
        object->SetPosition({x, x, 0});
        flock.RegisterFlockAgent(*object->GetComponent<FlockAgent>());
        return object->GetComponent<FlockAgent>();
    };
    const auto agent = add(0), near = add(3), far = add(-16), twin = add(0);
    // Destroyed right after it was registered, so it must no longer count in the sums below.
    add(1)->Object().DestroyNow();
    EXPECT_EQ(agent->CalculateFlockVelocity(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(flock.GetClosestAgent(*agent), twin);
    // The limit applies to the squared distance: agent is about 4.24 away, less than 9, but the
    // square of that is 18.
    EXPECT_EQ(flock.GetClosestAgentThatCanDoSomething(
                  *near, [](const FlockAgent&) { return true; }, 9),
              nullptr);

    flock.RegisterLeader(Spawn(R"({"position": [0, 7, 5], "components": {"RigidBody": {"useGravity": false}}})")
                             ->GetComponent<RigidBody>());
    EXPECT_NEAR(agent->CalculateFlockVelocity().z, 46.8f / 2, 1e-4f);
    near->SetCanMove(false);
    RunFrames();
    EXPECT_NEAR(far->GetComponent<RigidBody>()->Velocity().Magnitude(), 10, 1e-3f);
    EXPECT_EQ(near->GetComponent<RigidBody>()->Velocity(), Vector3::ZERO);
}

TEST(RacerNames, EachTableWrapsByItsOwnLength) {
    std::set<std::string> restricted, general;
    // Finding 271 different names in 531 draws takes a walk through the table in turn; independent
    // random draws would almost surely leave gaps.
    for (int draw = 0; draw < 271 + 260; ++draw)
        restricted.insert(RandomAINameManager::GetRandomNameRestricted());
    for (int draw = 0; draw < 300; ++draw)
        general.insert(RandomAINameManager::GetRandomName());
    EXPECT_EQ(restricted.size(), 271u);
    EXPECT_EQ(general.size(), 255u);
}

} // namespace
