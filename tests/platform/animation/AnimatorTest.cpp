/*
 * Spawns a small arm with an Animator and a Lamp from JSON, moves the animator on and checks the
 * transforms, fields, events and states that result. A track is named "path:property", where an
 * empty path means the animated object itself, and Lamp's Describe supplies the names that tracks
 * and events use. Advance steps one animator by an exact time, while RunSeconds and RunFrames go
 * through the game's frames and so through its time scale.
 */
#include "platform/animation/Animator.h"

#include "platform/content/ComponentTypes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

// The power of 7 and the size of (3, 4) are rest values that tests expect back once nothing keys
// them; they differ from zero so that a reset to zero would show.
struct Lamp : Component {
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("power", &Lamp::power)
            .Add("color", &Lamp::color)
            .Add("size", &Lamp::size)
            .Add("lit", &Lamp::lit)
            .Add("label", &Lamp::label)
            .Action("Note", &Lamp::Note);
    }
    // Appends, so that the text shows both the order of the events and how often each came.
    void Note(const std::string& note) { notes += note; }

    float power = 7;
    Color color;
    Vector2 size{3, 4};
    bool lit = false;
    std::string label;
    std::string notes;
};

class AnimatorTest : public EngineTest {
protected:
    // Must come before Spawn, which meets "Lamp" by its name in the JSON.
    AnimatorTest() { ComponentTypes::Register<Lamp>(); }

    // Takes the inside of the Animator's braces, without the braces. The forearm hangs 1 below the
    // arm and the hand 1 below the forearm, which gives a reach of 2. A second call points the
    // three handles at a new object and leaves the earlier one in the scene.
    void Build(const std::string& fields) {
        object = Spawn(R"({"components": {"Lamp": {}, "Animator": {)" + fields + R"(}}, "children": [
            {"name": "Arm", "children": [{"name": "Forearm", "position": [0, -1, 0],
                                          "children": [{"name": "Hand", "position": [0, -1, 0]}]}]}]})");
        animator = object->GetComponent<Animator>();
        lamp = object->GetComponent<Lamp>();
    }

    Handle<SceneObject> object;
    Handle<Animator> animator;
    Handle<Lamp> lamp;
};

TEST_F(AnimatorTest, KeysTransformsAndComponentFields) {
    Build(R"("states": {"A": {"tracks": {
        "Arm:position": [[0, 0], [2, [2, 4, 6]]], "Arm:scale": [[0, 1], [2, 5, "inQuad"]],
        "Arm:rotation.y": [[0, 0], [2, 360]], "Arm/Forearm:active": [[0, true], [1.5, false]],
        ":Lamp.color": [[0, "#000000"], [2, "#FF0000"]], ":Lamp.size.y": 9, ":Lamp.lit": true}}})");
    // Halfway through two seconds: inQuad gives 1 + 4 * 0.5² = 2 for the scale, and the turn
    // stands at 180 degrees, as the angle is keyed as a number and does not take the shortest way
    // from 0 to 360. The switch at 1.5 has not come yet, and keying size.y leaves x at 3.
    animator->Advance(1);

    const Handle<SceneObject> arm = object->Find("Arm");
    EXPECT_EQ(arm->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(arm->LocalScale(), Vector3::ONE * 2);
    EXPECT_NEAR(arm->Forward().z, -1, 1e-5);
    EXPECT_TRUE(arm->Child(0).IsActiveSelf());
    EXPECT_EQ(lamp->color, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(lamp->size, (Vector2{3, 9}));
    EXPECT_TRUE(lamp->lit);

    // At 6 seconds the values rest on their last keys, while the normalised time runs on to 6 / 2
    // = 3.
    animator->Advance(5);
    EXPECT_EQ(arm->LocalPosition(), (Vector3{2, 4, 6}));
    EXPECT_FALSE(arm->Child(0).IsActiveSelf());
    EXPECT_FLOAT_EQ(animator->State().normalisedTime, 3);
}

TEST_F(AnimatorTest, ASmoothLoopKeepsItsSpeedOverTheSeam) {
    // Across the seam the neighbours are -1 at 3 and 1 at 5, a slope of 1 a second. So 0.01
    // seconds either side of it the power is -0.01 and 0.01; a curve that slowed to a stop at its
    // ends would give nearly 0.
    Build(R"("states": {"A": {"loop": true, "ease": "smooth",
        "tracks": {":Lamp.power": [[0, 0], [1, 1], [3, -1], [4, 0]]}}})");
    animator->Advance(3.99f);
    EXPECT_NEAR(lamp->power, -0.01f, 1e-3);
    animator->Advance(0.02f);
    EXPECT_NEAR(lamp->power, 0.01f, 1e-3);
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorFinishesWhileTheGameIsFrozen) {
    const std::string states = R"("states": {"A": {"tracks": {":Lamp.power": [[0, 0], [0.5, 1]]}}})";
    Build(states);
    // The next Build overwrites lamp, so the first one is kept here.
    const Handle<Lamp> scaled = lamp;
    Build(states + R"(, "unscaled": true)");
    Time::SetScale(0);
    RunSeconds(0.6f);
    // 0 and not the default of 7: the first key is applied even though no time passes.
    EXPECT_EQ(scaled->power, 0);
    EXPECT_EQ(lamp->power, 1);
}

TEST_F(AnimatorTest, FadesToAStateAndRestoresWhatItDoesNotKey) {
    Build(R"("states": {"Bright": {"tracks": {":Lamp.power": 17}}, "Plain": {"length": 4, "loop": true}})");
    // A step of no time applies Bright's 17 before the fade begins.
    animator->Advance(0);
    // The 0.5 is a share of Plain's length of 4, so the fade takes 2 seconds. After one of them
    // the power is midway between 17 and the rest value of 7, that is 12.
    animator->CrossFade("Plain", 0.5f);
    EXPECT_EQ(animator->State().name, "Plain");
    animator->Advance(1);
    EXPECT_FLOAT_EQ(lamp->power, 12);

    animator->CrossFade("Plain", 0.5f);
    animator->Advance(1);
    EXPECT_FLOAT_EQ(animator->State().normalisedTime, 0.5f) << "a loop is not restarted by fading into itself";
    EXPECT_EQ(lamp->power, 7);

    // Once the fade is over nothing keys the power, so a value set from outside must stay.
    lamp->power = 3;
    animator->Advance(1);
    EXPECT_EQ(lamp->power, 3);
}

TEST_F(AnimatorTest, SendsEachEventOnceALapAndGoesOnToTheNextState) {
    Build(R"("states": {"A": {"next": "B", "events": [[0, "Note", "a"], [1, "Note", "b"]]},
                        "B": {"loop": true, "length": 1, "events": [[0.5, "Note", "c"]]}})");
    // At double speed 1.5 seconds play 3: one for A, with a and b, and two laps of B with a c in
    // each.
    animator->SetSpeed(2);
    RunSeconds(1.5f);
    EXPECT_EQ(lamp->notes, "abcc");
    EXPECT_EQ(animator->State().hash, Animator::Hash("B"));
}

TEST_F(AnimatorTest, AnUpperLayerKeysOverTheBaseAndLeavesTheRestToIt) {
    Build(R"("states": {"Walk": {"loop": true, "length": 1, "tracks": {"Arm:position.x": [[0, 0], [1, 1]],
                                                                     ":Lamp.power": 2}}},
             "layers": [{"start": "Still", "states": {"Still": {}, "Wave": {"next": "Still", "length": 1,
                 "events": [[0.5, "Note", "w"]], "tracks": {":Lamp.power": 9, ":Lamp.size.x": 5}}}}])");
    const Handle<SceneObject> arm = object->Find("Arm");
    animator->Advance(0.25f);
    EXPECT_EQ(lamp->power, 2);
    EXPECT_EQ(animator->State(1).name, "Still");

    // Neither request disturbs the base, which has no Wave, and there is no layer 2.
    animator->Play("Wave");
    animator->Play("Walk", 0, 2);
    EXPECT_EQ(animator->State(0).name, "Walk") << "each layer has states of its own";
    animator->Play("Wave", 0, 1);
    // Wave reaches 0.5, which is enough to send its event there. It wins the power from the base
    // and keys only x of the size, so y stays at 4.
    animator->Advance(0.5f);
    EXPECT_EQ(lamp->power, 9);
    EXPECT_EQ(lamp->size, (Vector2{5, 4}));
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 0.75f) << "the base plays on beneath";
    EXPECT_EQ(lamp->notes, "w");

    // Takes Wave to 1.25, past its length of 1, so that Still follows. The step of no time then
    // shows the fields under Still without moving the base on.
    animator->Advance(0.75f);
    animator->Advance(0);
    EXPECT_EQ(animator->State(1).name, "Still");
    EXPECT_EQ(animator->State(0).name, "Walk");
    EXPECT_EQ(lamp->power, 2) << "the base keys it again";
    EXPECT_EQ(lamp->size, (Vector2{3, 4})) << "nothing below keys it, so it rests";
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_TRUE(animator->HasState("Wave", 1));
    EXPECT_FALSE(animator->HasState("Wave"));
    // A layer that does not exist answers with a hash of -1.
    EXPECT_EQ(animator->State(2).hash, -1);
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivatingRestartsIt) {
    Build(R"("start": "B", "states": {"A": {"length": 2}, "B": {"length": 1}})");
    // The second argument is a share of the length, here 0.5 of 2 seconds. The unknown state after
    // it must leave A as it is, and the five frames while disabled must not move it on.
    animator->Play("A", 0.25f);
    animator->Play("Missing");
    animator->SetEnabled(false);
    RunFrames(5);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->State().name, "A");
    EXPECT_EQ(animator->State().normalisedTime, 0.25f);

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->State().name, "B");
    EXPECT_EQ(animator->State().normalisedTime, 0);
}

TEST_F(AnimatorTest, TheHandReachesItsGoalOrStretchesTowardIt) {
    Build(R"("states": {"A": {}}, "rightHand": "Arm/Forearm/Hand", "elbowDirection": [0, -1, 0])");
    Vector3 goal{0, 0, 1.2f};
    // The goal is captured by reference, so the value assigned further down is what the next frame
    // solves for.
    animator->SolvingIK.Add(this, [&] { animator->SetRightHandGoal(goal, Quaternion::Euler(0, 90, 0), 1); });
    RunFrames();
    const Handle<SceneObject> hand = animator->RightHand();
    EXPECT_LT(Vector3::Distance(hand->Position(), goal), 1e-3);
    // Both bones are 1 long and the goal is 1.2 away, so the elbow lies 0.6 along the way and
    // sqrt(1 - 0.36) = 0.8 to the side, which elbowDirection makes downward.
    EXPECT_LT(Vector3::Distance(hand->Parent()->Position(), {0, -0.8f, 0.6f}), 1e-3);
    EXPECT_NEAR(hand->Forward().x, 1, 1e-4);

    // Out of reach: the arm points straight at the goal and the hand stops at its full length of
    // 2.
    goal = {9, 0, 0};
    RunFrames();
    EXPECT_LT(Vector3::Distance(hand->Position(), {2, 0, 0}), 1e-2);
}

TEST_F(AnimatorTest, TakesItsBonesBackWhenEnabledAgain) {
    Build(R"("states": {"A": {}}, "skeleton": "Arm")");
    const Handle<SceneObject> forearm = object->Find("Arm/Forearm");
    animator->SetEnabled(false);
    forearm->SetPosition({5, 5, 5});
    forearm->SetEulerAngles({10, 20, 30});
    animator->SetEnabled(true);
    // No state keys the forearm, so what comes back is the pose it was spawned with.
    EXPECT_EQ(forearm->LocalPosition(), Vector3::DOWN);
    EXPECT_EQ(forearm->LocalRotation(), Quaternion());
}

TEST_F(AnimatorTest, OneThatWasNeverActiveTakesARequestQuietlyAndStartsFromItsStart) {
    object =
        Spawn(R"({"active": false, "components": {"Animator": {"states": {"A": {"tracks": {":scale": [[0, 1], [1, 2]]}},
                                                                             "B": {}}, "start": "A"}}})");
    animator = object->GetComponent<Animator>();
    testing::internal::CaptureStderr();
    // A request made before the first activation prints nothing and is not remembered: activation
    // begins with "start".
    animator->Play("B", 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    object->SetActive(true);
    EXPECT_EQ(animator->State(0).name, "A");
}

TEST_F(AnimatorTest, ReportsWrongClips) {
    // These faults lie in the clip itself (an unknown next state, two keys at one time, an unknown
    // ease, no keys), so building throws.
    for (const std::string clip : {R"({"next": "Missing"})", R"({"tracks": {":scale": [[1, 1], [1, 2]]}})",
                                   R"({"tracks": {":scale": [[0, 1, "wobbly"]]}})", R"({"tracks": {":scale": []}})"})
        EXPECT_THROW(Build(R"("states": {"A": )" + clip + "}"), AssetError) << clip;

    // These clips read well but do not fit the object: a missing child, field or component, a
    // value of the wrong type or size, or a name without its colon. Each is reported once, and
    // Build goes on.
    for (const std::string track : {R"("Leg:scale": 1)", R"(":Lamp.label": 1)", R"(":Lamp.size.z": 1)",
                                    R"(":Lamp.size": [1, 2, 3])", R"(":Door.open": 1)", R"("scale": 1)"}) {
        ExpectExceptions(1);
        Build(R"("states": {"A": {"tracks": {)" + track + "}}}");
    }
    // Animators left with such a track must run on without reporting again.
    RunFrames();
}

} // namespace
