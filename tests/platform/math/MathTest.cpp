/*
 * Pins down the answers of the maths and text helpers where they are easy to get wrong: limits,
 * ties, poles, ends of ranges and rounding. Each test stands alone and compares results with
 * numbers worked out by hand.
 */
#include "platform/math/Math.h"
#include "platform/math/Curve.h"
#include "platform/math/Format.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <gmock/gmock.h>
#include <set>

namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Vector3::Distance(arg, expected) < 1e-3f;
}

TEST(MathTest, AwkwardNumbersHaveDefinedAnswers) {
    // With the limits crossed, the lower one wins.
    EXPECT_EQ(Math::Clamp(0, 5, 1), 5);
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::ToInt(NAN), 0);
    EXPECT_EQ(Math::ToInt(3e9f), INT32_MAX);
    EXPECT_EQ(Math::ToInt64(-INFINITY), INT64_MIN);
    // The true result, 2^63, is one more than the type can hold.
    EXPECT_EQ(Math::SaturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    EXPECT_EQ(Vector3::ZERO.Normalized(), Vector3::ZERO);
    EXPECT_EQ(Vector3::Angle(Vector3::ZERO, Vector3::UP), 0);
}

TEST(MathTest, RotationsAreLeftHandedAndRoundTrip) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::FORWARD, IsNear(Vector3::RIGHT));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::FORWARD, IsNear(Vector3::DOWN));
    // The angles with a pitch of 90 sit at the pole, where yaw and roll turn about the same axis,
    // and must still come back as 45 and 0.
    for (const Vector3 angles : {Vector3{10, 20, 30}, Vector3{300, 200, 100}, Vector3{90, 45, 0}, Vector3{}}) {
        const Quaternion turn = Quaternion::Euler(angles);
        EXPECT_THAT(turn.EulerAngles(), IsNear(angles));
        EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(turn * Vector3::FORWARD, turn * Vector3::UP), turn),
                  0.01f);
    }
    // Opposite directions have no cross product to turn about, so an axis must be chosen.
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::UP, Vector3::DOWN) * Vector3::UP, IsNear(Vector3::DOWN));
    // The short way to 270 is -90, and a third of it is -30, that is 330.
    EXPECT_THAT(Quaternion::Slerp({}, Quaternion::Euler(0, 270, 0), 1 / 3.0f).EulerAngles(),
                IsNear(Vector3{0, 330, 0}));
}

TEST(MathTest, SmoothDampingArrivesWithoutOvershoot) {
    float position = 0;
    // Fast enough to shoot past 10 in one step of 0.02 if nothing held it back.
    float velocity = 500;
    for (int i = 0; i < 100; ++i) {
        position = Math::SmoothDamp(position, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(MathTest, ACurveFollowsItsKeysAndHoldsItsEnds) {
    // The keys are given out of order and must be sorted by time; at 0.5 the line has risen by a
    // quarter of 10.
    const Curve line = Curve::Linear({{2, 10}, {0, 0}, {4, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 2.5f);
    EXPECT_EQ(line.Evaluate(99), 0);
    // Without Linear the ends are flat: 3t² - 2t³ at 0.25 is 0.15625.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(MathTest, IntegerDrawsAreHalfOpenAndRepeatForASeed) {
    Random first(7);
    Random second(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(*drawn.insert(first.Range(-1, 2)).first, second.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(FormatTest, PatternsGiveTheirText) {
    // Rounding works on the decimal digits: 2.675f lies slightly below 2.675 and still gives 2.68.
    // A value that rounds to zero loses its minus sign, and a doubled brace gives one brace.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"${0:#,##0}", 1234567, "$1,234,567"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0}", 999.5f, "1,000"},
        {"{0:0.##}", 2.675f, "2.68"},
        {"{0:0.0}", -0.01f, "0.0"},
        {"{0:00}", -7, "-07"},
        {"{0:N0}", 1e9f, "1,000,000,000"},
        {"{0:F3}", 1.2e-5, "0.000"},
        {"{0:D3}", 5, "005"},
        {"{{{0}}}", 0.1f, "{0.1}"},
        {"{0} {0}", "hi", "hi hi"},
        {"{0:0.#x}", 2, "2x"},
    };
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(Format(pattern, {value}), text) << pattern;
    for (const char* pattern : {"{1}", "{0", "}", "{-1}", "{x}", "{0:zz}"})
        EXPECT_THROW(Format(pattern, {1}), FormatError) << pattern;
}

TEST(FormatTest, OnlyAWholeNumberTextParses) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1.5E2"), 150);
    // The last number but one is a single step above the largest int.
    for (const char* text : {"", " ", "12x", "1.5", "2147483648", "+-1"})
        EXPECT_FALSE(ParseInt(text)) << text;
}

} // namespace
