/*
 * Plays named states on an animator and checks when the callback of a request runs. Play notes the
 * name of a finished state in a list, so the list shows which requests completed, in what order
 * and how often. The clips are short and of known length, and the tests step time to just before
 * and just after their ends.
 */
#include "core/ui/UIAnimator.h"

#include "app/Components.h"
#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

using NuCore::UI::UIAnimator;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class UIAnimatorTest : public EngineTest {
protected:
    void Make(const std::string& fields = "{}") {
        RegisterAllComponents();
        // Loop repeats every 0.5 seconds, Lead and Blink pass on to Loop by themselves, Still has
        // a constant in place of keys, and Slide moves 10 units in one second.
        animator = Spawn(R"({"components": {"UIAnimator": )" + fields + R"(, "Animator": {"states": {
            "Still": {"tracks": {":scale": 1}},
            "Loop": {"loop": true, "tracks": {":scale": [[0, 1], [0.5, 2]]}},
            "Lead": {"next": "Loop", "tracks": {":scale": [[0, 1], [0.2, 2]]}},
            "Blink": {"next": "Loop", "tracks": {":scale": [[0, 1], [0.001, 2]]}},
            "Slide": {"tracks": {":position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}}}}}})")
                       ->GetComponent<UIAnimator>();
    }

    bool Play(const std::string& state, bool checkIsPlayingFirst = false) {
        return animator->PlayAnimation(
            state, [this, state] { finished.push_back(state); }, 0, checkIsPlayingFirst);
    }

    Handle<UIAnimator> animator;
    std::vector<std::string> finished;
};

TEST_F(UIAnimatorTest, OnlyTheLastRequestCompletesAndOnlyOnce) {
    Make();
    EXPECT_EQ(animator->GetCurrentAnim(), "");
    Play("Slide");
    Play("Loop");
    RunSeconds(0.4f);
    // Asked to check first, the animator refuses a state that already plays, and the earlier
    // request for Loop keeps its callback. That one completes at 0.5 seconds, between the looks at
    // 0.4 and 0.6.
    EXPECT_FALSE(Play("Loop", true));
    EXPECT_FALSE(Play("Unknown"));
    EXPECT_THAT(finished, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(finished, ElementsAre("Loop"));
    // Four more rounds of the loop pass without a second callback.
    RunSeconds(2);
    EXPECT_THAT(finished, ElementsAre("Loop"));
}

TEST_F(UIAnimatorTest, WatchesTheLayerOfItsRequest) {
    RegisterAllComponents();
    animator = Spawn(R"({"components": {"UIAnimator": {}, "Animator": {
        "states": {"Loop": {"loop": true, "tracks": {":scale": [[0, 1], [0.5, 2]]}}},
        "layers": [{"states": {"Rest": {}, "Nod": {"next": "Rest", "tracks": {":position.y": [[0, 0], [0.3, 1]]}}}}]}}})")
                   ->GetComponent<UIAnimator>();
    const auto note = [this] { finished.push_back("Nod"); };
    EXPECT_FALSE(animator->PlayAnimation("Nod", note)) << "not a state of the base";
    // The last argument picks the layer. Nod lasts 0.3 seconds there, so it is unfinished at 0.2
    // and has given way to Rest at 0.4, while the base layer stays in Loop.
    EXPECT_TRUE(animator->PlayAnimation("Nod", note, 0, false, 0, 1));
    RunSeconds(0.2f);
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_EQ(animator->GetCurrentAnim(), "Nod");
    RunSeconds(0.2f);
    EXPECT_THAT(finished, ElementsAre("Nod"));
    EXPECT_EQ(animator->GetCurrentAnim(), "Rest");
    EXPECT_EQ(animator->GetAnimator()->State().name, "Loop");
}

TEST_F(UIAnimatorTest, EmptyClipsAndStatesThatPassOnByThemselvesComplete) {
    Make();
    Play("Still");
    RunFrames(2);
    Play("Lead");
    RunSeconds(0.3f);
    EXPECT_EQ(animator->GetCurrentAnim(), "Loop");
    Play("Blink");
    // Blink lasts a thousandth of a second, so it has passed on to Loop before a frame can see it
    // at its end. Three frames are far less than Loop's half second, so the completion cannot be
    // that of Loop.
    RunFrames(3);
    EXPECT_THAT(finished, ElementsAre("Still", "Lead", "Blink"));
}

TEST_F(UIAnimatorTest, AHiddenObjectRefusesRequestsAndResumesWhereItWas) {
    Make();
    Play("Slide");
    RunSeconds(0.5f);
    animator->Object().SetActive(false);
    EXPECT_FALSE(Play("Loop"));
    RunSeconds(1);
    animator->Object().SetActive(true);
    RunFrames();
    // Slide was at 5 when the object was hidden. Had the hidden second counted, it would stand at
    // 10.
    EXPECT_NEAR(animator->Object().LocalPosition().x, 5, 0.4f);
    RunSeconds(0.6f);
    EXPECT_THAT(finished, ElementsAre("Slide"));
}

TEST_F(UIAnimatorTest, AClipCanMoveFromWhereTheObjectStood) {
    // A relative clip adds its value to the start: 100 + 5 halfway and 100 + 10 at the end. An
    // overridden first position fades from the start into the clip by the share of time gone: half
    // of 100 plus half of 5 is 52.5, and at the end the clip's own 10 is left.
    const std::tuple<std::string, float, float> cases[] = {{"isPositionRelative", 105, 110},
                                                           {"overrideFirstPosition", 52.5f, 10}};
    for (const auto& [flag, halfway, end] : cases) {
        Make(R"({"animStates": [{"animationName": "Slide", ")" + flag + R"(": true}]})");
        // Loop is a state of the Animator, but once animStates lists Slide alone, a request for
        // Loop is refused.
        EXPECT_FALSE(Play("Loop"));
        animator->Object().SetLocalPosition({100, 0, 0});
        Play("Slide");
        RunFrames(30);
        EXPECT_NEAR(animator->Object().LocalPosition().x, halfway, 0.1f) << flag;
        RunSeconds(1);
        EXPECT_NEAR(animator->Object().LocalPosition().x, end, 0.1f) << flag;
    }
}

} // namespace
