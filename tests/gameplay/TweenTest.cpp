/*
 * Checks the easing curves against worked-out values and runs the tween and delay routines frame
 * by frame on a scene object. The curve test needs no engine; the others share a fixture whose
 * callback adds to one counter, so that count shows when and how often routines finish. The tests
 * advance time themselves, which lets them tell in which frame a value or a finish arrives.
 */
#include "gameplay/routines/AutoExtensions.h"
#include "platform/math/Curve.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using namespace NuGameplay;
using namespace NuGameplay::AutoExtensions;
using namespace NuGameplay::CoroutineUtils;
using Type = NuEase::Type;
using testing::ElementsAre;

TEST(Eases, MatchTheirFormulasAtTheEndsAndInside) {
    // At 0.2, 0.45 and 0.8, in the order of the enumeration; worked out in double precision.
    constexpr float INSIDE[][3] = {
        {0.200000f, 0.450000f, 0.800000f},  {0.048943f, 0.239594f, 0.690983f},   {0.309017f, 0.649448f, 0.951057f},
        {0.095492f, 0.421783f, 0.904508f},  {-0.046451f, -0.098388f, 0.294198f}, {0.705802f, 1.065253f, 1.046451f},
        {-0.092556f, 0.259406f, 1.092556f}, {0.040000f, 0.202500f, 0.640000f},   {0.360000f, 0.697500f, 0.960000f},
        {0.080000f, 0.405000f, 0.920000f},  {0.008000f, 0.091125f, 0.512000f},   {0.488000f, 0.833625f, 0.992000f},
        {0.032000f, 0.364500f, 0.968000f},  {0.001600f, 0.041006f, 0.409600f},   {0.590400f, 0.908494f, 0.998400f},
        {0.012800f, 0.328050f, 0.987200f},  {0.000320f, 0.018453f, 0.327680f},   {0.672320f, 0.949672f, 0.999680f},
        {0.005120f, 0.295245f, 0.994880f},  {0.003906f, 0.022097f, 0.250000f},   {0.750000f, 0.955806f, 0.996094f},
        {0.007812f, 0.250000f, 0.992188f},  {0.020204f, 0.106971f, 0.400000f},   {0.600000f, 0.835165f, 0.979796f},
        {0.041742f, 0.282055f, 0.958258f},  {-0.001953f, 0.011049f, -0.125000f}, {1.125000f, 1.044194f, 1.001953f},
        {-0.003906f, 0.043412f, 1.003906f}, {0.060000f, 0.249844f, 0.697500f},   {0.302500f, 0.818906f, 0.940000f},
        {0.113750f, 0.462188f, 0.886250f},
    };
    // With a row too few, the loop below would read past the end of the table.
    static_assert(std::size(INSIDE) == 31);
    for (int type = 0; type < 31; ++type) {
        SCOPED_TRACE(type);
        const auto ease = NuEase::GetEase(static_cast<Type>(type));
        const std::pair<float, float> points[] = {
            {0, 0}, {0.2f, INSIDE[type][0]}, {0.45f, INSIDE[type][1]}, {0.8f, INSIDE[type][2]}, {1, 1}};
        // The tolerance leaves room for single-precision evaluation. In the eighth row, for
        // example, the time is squared: 0.45 * 0.45 = 0.2025.
        for (const auto& [time, value] : points)
            EXPECT_NEAR(ease(time), value, 2e-5f) << time;
    }
    // A value beyond either end of the enumeration, or a null curve, falls back to linear, which
    // hands the time back unchanged.
    for (const auto& linear :
         {NuEase::GetEase(static_cast<Type>(31)), NuEase::GetEase(static_cast<Type>(-1)), NuEase::GetEase(nullptr)})
        EXPECT_EQ(linear(0.3f), 0.3f);
}

class Tweens : public EngineTest {
public:
    Handle<SceneObject> object = SceneObject::Create("Tweened");
    int finishes = 0;
    Callback finished = [this] { ++finishes; };
};

TEST_F(Tweens, StepOnceAFrameAndFinishAFrameAfterTheEnd) {
    // The routine takes its first step inside Start, with the length of the latest frame, so a
    // frame of 0.0625 has to run before it.
    RunFrames(1, 0.0625f);
    std::vector<float> values;
    Start(LerpFloat(
        0, 10, 0.15625f, [&](float value) { values.push_back(value); }, finished));
    RunFrames(2, 0.0625f);
    // A step covers 0.0625 / 0.15625 = 0.4 of the way, giving 4 and 8; the third would reach 12
    // and is cut to 10.
    EXPECT_THAT(values, ElementsAre(4, 8, 10));
    EXPECT_EQ(finishes, 0);
    RunFrames();
    EXPECT_EQ(finishes, 1);
}

TEST_F(Tweens, OvershootOnlyWithoutTheClamp) {
    for (const bool clamp : {true, false}) {
        float furthest = 0;
        AutoMoveTo(
            object, Vector3::ZERO, Vector3::UP, 1.0f, Type::OUT_BACK,
            [&](Vector3 at) { furthest = std::max(furthest, at.y); }, finished, clamp);
        // Longer than the tween, so it has ended before the next pass moves the same object.
        RunSeconds(1.1f);
        // OUT_BACK swings about a tenth past its target. The tolerance allows for frames that fall
        // just beside the peak.
        EXPECT_NEAR(furthest, clamp ? 1 : 1.1f, 0.002f);
        EXPECT_EQ(object->Position(), Vector3::UP);
    }
}

TEST_F(Tweens, RotationsEndOnTheirTargetWhateverTheCurveOrDuration) {
    // Zero and negative durations must still arrive and report their finish. IN_CIRC is 1 - sqrt(1
    // - t * t), which has no real value once t passes 1, so an unclamped end cannot rely on the
    // curve.
    const std::tuple<Type, float, bool> cases[] = {{Type::OUT_SINE, 0.02f, true},
                                                   {Type::IN_CIRC, 0.11f, false},
                                                   {Type::LINEAR, 0, true},
                                                   {Type::LINEAR, -1, true}};
    Vector3 target;
    for (const auto& [type, duration, clamp] : cases) {
        // Four additions of 70 end at 280, below 360, so the angle read back compares directly.
        target.y += 70;
        AutoRotateTo(object, target, duration, type, nullptr, finished, clamp);
        RunSeconds(0.2f);
        EXPECT_NEAR(object->EulerAngles().y, target.y, 0.01f);
    }
    // The vector is the angle to reach, not an amount added to the 280. The 2.0 acts as a rate:
    // the turn ends between 0.45 and 0.55 seconds, which fits 1 / 2.0.
    AutoRotate(object, Vector3{0, 10, 0}, 2.0f, Type::LINEAR, nullptr, finished);
    RunSeconds(0.45f);
    EXPECT_EQ(finishes, 4);
    RunSeconds(0.1f);
    EXPECT_EQ(finishes, 5);
    EXPECT_NEAR(object->EulerAngles().y, 10, 0.01f);
}

TEST_F(Tweens, EndSilentlyWithTheirTarget) {
    const RoutineHandle tweens[] = {
        AutoScaleTo(object, Vector3::ZERO, Vector3::ONE, 1.0f, Type::LINEAR, nullptr, finished),
        AutoRotate(object, Vector3::UP, 1.0f), AutoLerpAlphaTo(object->AddComponent<Group>(), 0.0f, 1.0f, 1.0f)};
    object->Destroy();
    RunFrames(2);
    for (const RoutineHandle& tween : tweens)
        EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(finishes, 0);
}

TEST_F(Tweens, AndDelaysOnRealTimeGoOnWhileTheGameIsFrozen) {
    Time::SetScale(0);
    // The latest frame must already have zero game time when the tweens take their first step, or
    // the sprite would move off black.
    RunFrames();
    const auto image = object->AddComponent<Image>();
    const auto sprite = object->AddComponent<SpriteRenderer>();
    image->SetColor({1, 0, 0, 1});
    // The curve ends at 0.5, so a fade from 1 to 0 stops at 1 + (0 - 1) * 0.5 = 0.5.
    const auto half = std::make_shared<Curve>(Curve::Linear({{0, 0}, {1, 0.5f}}));
    AutoLerpAlphaTo(image, 1.0f, 0.0f, 0.5f, half, nullptr, finished, true, true);
    AutoLerpColourTo(sprite, Color::BLACK, Color::WHITE, 0.5f);
    Start(Delay(0.5f, finished));
    Start(DelayRealtime(0.5f, finished));
    Start(WaitFrames(0, finished));
    // Waiting for zero frames finishes inside Start.
    EXPECT_EQ(finishes, 1);
    RunSeconds(1);
    // The real-time fade and DelayRealtime add two. Delay counts game time, which stands still.
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(sprite->GetColor(), Color::BLACK);
}

} // namespace
