/*
 * Pins down the order of component callbacks, the lifetime of objects and handles, events, physics
 * steps and transforms. Most tests attach a component that logs its callbacks under its object's
 * name and can run an action inside a chosen one, such as destroying itself. They then run frames
 * of a fixed length and compare the log, which is shared and has to be emptied between
 * comparisons.
 */
#include "platform/scene/Event.h"
#include "platform/scene/Time.h"
#include "platform/scene/internal/World.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Outlives the objects, so that callbacks made during destruction can still be read.
std::vector<std::string> s_calls;

/// Notes each callback, and does `act` in the one named `when`.
struct Witness : Component {
    Witness(std::string when = {}, std::function<void(Witness&)> act = {})
        : when(std::move(when)), act(std::move(act)) {}

    void Note(const std::string& call) {
        // The call is logged before the action runs, so it is on record even if the action throws
        // or destroys the object. An object with an empty name logs the bare call.
        s_calls.push_back(Object().Name() + call);
        if (call == when)
            act(*this);
    }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool) override { Note("Pause"); }
    // Depends on the name alone, so a test chooses the late listener by calling an object "Root".
    bool HearsLifeCycleLast() const override { return Object().Name() == "Root"; }
    void OnEvent() { Note("Event"); }

    // Each wait ends at a different point of a frame, and the note after it shows where the
    // routine was resumed.
    Routine Waits() {
        co_await Wait::PhysicsStep();
        Note("AfterStep");
        co_await Wait::NextFrame();
        Note("Routine");
        co_await Wait::EndOfFrame();
        Note("End");
    }

    std::string when;
    std::function<void(Witness&)> act;
};

template <class... Args>
Handle<Witness> Make(std::string name, Args... arguments) {
    // The handle can come back empty, as the action may destroy the object during Create or
    // Enable.
    return SceneObject::Create(std::move(name))->AddComponent<Witness>(arguments...);
}

std::vector<std::string> TakeCalls() {
    return std::exchange(s_calls, {});
}

using SceneTest = EngineTest;

TEST_F(SceneTest, CallbacksComeInFrameOrder) {
    RunFrames(1, 0); // The resume that follows start-up.
    const auto witness = Make("");
    witness->StartRoutine(witness->Waits());
    EXPECT_THAT(TakeCalls(), ElementsAre("Create", "Enable"));
    // A frame of 0.02 seconds holds exactly one physics step at the default step length.
    RunFrames(1, 0.02f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Start", "Step", "AfterStep", "Frame", "Late"));
    witness->Object().Destroy();
    // The second request must change nothing: Disable and Destroy appear once below. The object
    // still lives through the whole next frame and goes at its end.
    witness->Object().Destroy();
    RunFrames(2, 0.02f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Step", "Frame", "Routine", "Late", "End", "Disable", "Destroy"));
}

TEST_F(SceneTest, NothingRunsOnAnInactiveObjectAndAStartMayMakeAnother) {
    const auto object = SceneObject::Create("A");
    object->SetActive(false);
    const auto witness = object->AddComponent<Witness>("Start", [](Witness&) { Make("B"); });
    // An inactive object cannot run routines, so the handle returned is not running.
    EXPECT_FALSE(witness->StartRoutine(witness->Waits()).IsRunning());
    RunFrames(1, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre());
    object->SetActive(true);
    RunFrames(1, 0);
    // A's Create waits for the activation. B is made during A's Start and still gets its own Start
    // before the first Frame callback.
    EXPECT_THAT(TakeCalls(), ElementsAre("ACreate", "AEnable", "AStart", "BCreate", "BEnable", "BStart", "AFrame",
                                         "BFrame", "ALate", "BLate"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAnywhere) {
    for (const char* when : {"Create", "Enable", "Start", "Step", "Frame", "Routine", "Late", "End", "Event"}) {
        for (const auto destroy : {&SceneObject::Destroy, &SceneObject::DestroyNow}) {
            SCOPED_TRACE(when);
            Event<> event;
            const auto witness = Make("", when, [destroy](Witness& self) { (self.Object().*destroy)(); });
            // With DestroyNow in Create or Enable nothing is left to attach to.
            if (witness) {
                witness->StartRoutine(witness->Waits());
                event.Add(witness.Get(), &Witness::OnEvent);
            }
            // Three frames are enough to reach each callback named above: the routine notes
            // "Routine" and "End" in the second.
            RunFrames(3, 0.02f);
            // The first raise serves the "Event" case, the frame lets a deferred Destroy happen,
            // and the second raise must find no listener, or "Destroy" would not be the last call.
            event.Raise();
            RunFrames();
            event.Raise();
            EXPECT_FALSE(witness);
            EXPECT_EQ(s_calls.back(), "Destroy");
            EXPECT_THAT(TakeCalls(), testing::Contains("Destroy").Times(1));
        }
    }
}

TEST_F(SceneTest, AChildMayDestroyItsParentAsItGoes) {
    const auto parent = Make("P");
    // Destroying the parent would reach this child a second time while its own destruction is
    // under way; it must be told only once.
    const auto child = Make("C", "Destroy", [parent](Witness&) { parent->Object().DestroyNow(); });
    child->Object().SetParent(parent->Object());
    child->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(parent);
    EXPECT_THAT(s_calls, testing::Contains("CDestroy").Times(1));
}

TEST_F(SceneTest, AStaleHandleStaysEmptyWhenItsPlaceIsReused) {
    const auto stale = SceneObject::Create("Old");
    bool called = false;
    auto callback = Guard(stale.Get(), [&called] { called = true; });
    stale->Destroy();
    // Destroy is deferred, so the handle stays valid until a frame has run.
    EXPECT_TRUE(stale);
    RunFrames();
    const auto fresh = SceneObject::Create("New");
    // Guard ties the callback to the old object, so it must do nothing now, even though a new
    // object may have taken that place.
    callback();
    EXPECT_FALSE(called);
    EXPECT_NE(stale, fresh);
    EXPECT_THROW(stale->Name(), EmptyHandleError);
}

TEST_F(SceneTest, AThrowingCallbackDoesNotStopTheFrame) {
    Make("A", "Frame", [](Witness&) { throw std::runtime_error("on purpose"); });
    Make("B");
    ExpectExceptions(1);
    RunFrames();
    // B's Frame shows that the other components still run, and A's Late that the component that
    // threw is not dropped.
    EXPECT_THAT(s_calls, testing::IsSupersetOf({"BFrame", "ALate"}));
}

TEST_F(SceneTest, TheRootHearsAPauseLast) {
    // Root is made first, so creation order alone would tell it first.
    Make("Root");
    Make("Other");
    TakeCalls();
    World::Get().SendPause(true);
    EXPECT_THAT(s_calls, ElementsAre("OtherPause", "RootPause"));
}

TEST_F(SceneTest, AnEventRaisesASnapshotAndRemovesTheLastMatch) {
    Event<> event;
    const auto b = Make("B");
    const auto a = Make("A", "Event", [&](Witness&) { event.Remove(b.Get(), &Witness::OnEvent); });
    for (const auto& listener : {b, a, b})
        event.Add(listener.Get(), &Witness::OnEvent);
    TakeCalls();
    event.Raise();
    // The list is B, A, B. A removes the last B while the event is being raised, but the raise
    // goes through its snapshot and still calls it. The next raise sees B, A.
    EXPECT_THAT(TakeCalls(), ElementsAre("BEvent", "AEvent", "BEvent"));
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("BEvent", "AEvent"));
}

TEST_F(SceneTest, PhysicsFollowsTheScaleAndAStepSetFromInside) {
    std::vector<float> steps;
    Make("", "Step", [&steps](Witness&) {
        steps.push_back(Time::Delta());
        Time::SetPhysicsStep(0.0078125f);
    });
    RunFrames(1, 0.04f);
    // The first step takes 0.02 of the 0.04 seconds and shortens the step. The remaining 0.02
    // holds two steps of 0.0078125 (0.015625 together) but not a third.
    EXPECT_THAT(steps, ElementsAre(0.02f, 0.0078125f, 0.0078125f));
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(steps.size(), 3u);
    Time::SetScale(1);
    // Uncapped, an hour would need 460,800 steps of this length, so the time that one frame may
    // simulate has to be limited.
    RunFrames(1, 3600);
    EXPECT_LT(steps.size(), 20u);
}

TEST_F(SceneTest, WhatAStepMovesIsDrawnBetweenSteps) {
    const auto mover = Make("", "Step", [](Witness& self) { self.Object().SetPosition({0, 0, 10}); });
    const auto rider = SceneObject::Create("Rider", mover->Object());
    RunFrames(1, 0.025f);
    EXPECT_EQ(rider->Position().z, 10);
    // After one step of 0.02, 0.005 seconds are left over, a quarter of a step. The drawing is
    // thus a quarter of the way from 0 to 10, and the child follows its parent's drawn place.
    EXPECT_NEAR(rider->DrawTransform().origin.z, 2.5f, 1e-3f);
    // A move made outside a step is a jump and must show at once, without blending.
    mover->Object().SetPosition({0, 0, 50});
    EXPECT_EQ(rider->DrawTransform().origin.z, 50);
}

TEST_F(SceneTest, AChangeOfParentKeepsTheWorldTransform) {
    const auto parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Spawn(R"({"position": [5, 2, 3], "scale": 3})");
    child->SetParent(parent);
    // The child is 4 to the parent's +X. The quarter turn about Y makes that the parent's +Z, and
    // the scale of 2 halves it, giving (0, 0, 2).
    EXPECT_LT(Vector3::Distance(child->LocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Vector3::Distance(child->WorldScale(), {3, 3, 3}), 1e-4f);
    EXPECT_LT(Vector3::Distance(child->Forward(), Vector3::FORWARD), 1e-4f);
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

} // namespace
