#include "core/haptics/HapticsAccess.h"

#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

using NuHaptics::HapticType;

namespace {

using HapticsTest = AppTest;

std::size_t Pulses() {
    return StandIn::Calls("Haptics").size();
}

TEST_F(HapticsTest, ABurstFollowsTheClockItIsGiven) {
    Boot();
    Time::SetScale(0);
    RunFrames();
    Darivezu::Haptics()->TriggerBurst(0, 0.2f, HapticType::HEAVY, true);
    // The burst of 0 adds nothing. This one pulses at once and then at 0.2 and 0.4 seconds of real
    // time, although the game is frozen. The later burst follows game time and gets no further
    // than its first pulse.
    Darivezu::Haptics()->TriggerBurst(3, 0.2f, HapticType::HEAVY, true);
    EXPECT_EQ(Pulses(), 1u);
    RunSeconds(0.5f);
    EXPECT_EQ(Pulses(), 3u);

    Darivezu::Haptics()->TriggerBurst(3, 0.2f, HapticType::LIGHT, false);
    RunSeconds(1);
    EXPECT_EQ(Pulses(), 4u);
}

TEST_F(HapticsTest, APressPulsesUnlessTheControlOrThePlayerOptsOut) {
    Boot();
    const Handle<SceneObject> canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Knob",
        "components": {"UIRect": {"size": 100}, "Image": {}, "Button": {}}}]})");
    ASSERT_TRUE(Tap("Knob"));
    EXPECT_EQ(Pulses(), 1u);
    // A tap beside the button must not pulse.
    TapAt({1, 1});

    canvas->Child(0).SetTag("DontTriggerHaptic");
    ASSERT_TRUE(Tap("Knob"));
    // The tag is cleared so that the switch alone can explain the silence.
    canvas->Child(0).SetTag("");
    Darivezu::Haptics()->SetEnabled(false);
    ASSERT_TRUE(Tap("Knob"));
    EXPECT_EQ(Pulses(), 1u);

    Pause();
    EXPECT_TRUE(SavedBucket("BUCKET_HAPTIC_MANAGER").Contains("haptic_enabled"));
}

} // namespace
