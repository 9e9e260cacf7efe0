/*
 * Plays a Timeline against an Animator that keys the same position, to show which one wins, when
 * cues are called and what holds before and after.
 */
#include "platform/animation/Timeline.h"

#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

using TimelineTest = EngineTest;

TEST_F(TimelineTest, WinsOverAnAnimatorCallsItsCuesInOrderOfTimeAndHoldsItsEnds) {
    const Handle<SceneObject> stage = Spawn(R"({
        "components": {"Timeline": {
            "clip": {"tracks": {"Actor:position.x": [[0, 2], [1, 4]]}},
            "cues": [{"at": 1.5, "do": {"call": "Actor:FadeTo", "with": "Bow"}},
                     {"at": 1.49, "do": {"call": "Actor:FadeTo", "with": "Wave"}}]}},
        "children": [{"name": "Actor", "components": {"Animator": {"states": {
            "Idle": {"tracks": {":position.x": 9}}, "Wave": {}, "Bow": {}}}}}]})");
    const auto timeline = stage->GetComponent<Timeline>();
    const auto actor = stage->Find("Actor");
    RunSeconds(2);
    // The first key holds even before Play, over the Animator's 9.
    EXPECT_EQ(actor->LocalPosition().x, 2);

    timeline->Play();
    RunFrames(5, 0.1f);
    // Playing again must not rewind: after nine more frames 1.4 seconds have passed, just short of
    // the first cue.
    timeline->Play();
    EXPECT_NEAR(actor->LocalPosition().x, 3, 0.001f);
    RunFrames(9, 0.1f);
    EXPECT_TRUE(timeline->IsPlaying()) << "a cue is still to come";
    EXPECT_EQ(actor->GetComponent<Animator>()->State().name, "Idle");

    RunFrames(3, 0.1f);
    EXPECT_FALSE(timeline->IsPlaying());
    // Wave at 1.49 comes before Bow at 1.5 though listed after it; in the order of the list Wave
    // would be left.
    EXPECT_EQ(actor->GetComponent<Animator>()->State().name, "Bow");
    EXPECT_EQ(actor->LocalPosition().x, 4);
}
