/*
 * Mostly stateless formulas; MoveInCircle also reads the frame time and MakeRandomColour draws
 * from the shared random source. The circle functions build on AngleOnCircle and the two
 * PointOnCircle forms and work in radians, whereas the other angle functions take or return
 * degrees. Mixing the two needs a conversion, as in LookAt2D.
 */
#include "gameplay/math/MathHelper.h"

#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace MathHelper {

Vector2 Abs(Vector2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

Vector3 Abs(Vector3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

std::array<float, 4> Abs(std::array<float, 4> vector) {
    for (float& axis : vector)
        axis = std::abs(axis);
    return vector;
}

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    // Mapping 5 from 0..10 to 100..200 gives 150. The two input ends must differ, since their
    // distance is the divisor.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    // The output ends serve as the clamp's bounds, so outMin has to be the lower one.
    return Math::Clamp(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), outMin, outMax);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    // The blend is unclamped, so a value outside the first range lands equally far outside the
    // second.
    return Math::LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    // Keys that coincide make a step, where the quotient would be undefined.
    const float t = key == minKey ? 0 : (key - minKey) / (maxKey - minKey);
    // The blend holds t within 0..1. With both keys at 2, key 2 gives minValue, and key 3 gives an
    // infinite t and so maxValue.
    return Math::Lerp(minValue, maxValue, t);
}

int64_t LongPower(int64_t base, uint64_t exponent) {
    uint64_t result = 1;
    // Squares the factor for each bit of the exponent: 3 to the power 5 multiplies 3 by 81 and
    // skips the 9. The work is unsigned because signed overflow is undefined. An exponent of 0
    // gives 1 for every base.
    for (auto factor = static_cast<uint64_t>(base); exponent != 0; exponent /= 2, factor *= factor)
        if (exponent % 2 != 0)
            result *= factor;
    return static_cast<int64_t>(result);
}

float AngleBetween(Vector2 vec1, Vector2 vec2) {
    // The y values are passed as z too, because the sign is decided by z there.
    return AngleBetween3D({vec1.x, vec1.y, vec1.y}, {vec2.x, vec2.y, vec2.y});
}

float AngleBetween3D(Vector3 vec1, Vector3 vec2) {
    // The angle between two vectors has no sign of its own, so the z comparison supplies it.
    const float angle = Vector3::Angle(Vector3::RIGHT, {vec2.x - vec1.x, vec2.y - vec1.y, 0});
    return vec2.z < vec1.z ? -angle : angle;
}

Vector3 DirectionTo(Vector3 from, Vector3 target) {
    return (target - from).Normalized();
}

Vector3 PerpendicularVector2D(Vector3 vector, bool left) {
    // For (1, 0), left gives (0, -1) and the other side gives (0, 1). The z of the input is
    // dropped.
    return left ? Vector3{vector.y, -vector.x, 0} : Vector3{-vector.y, vector.x, 0};
}

Vector3 RotateDirectionByAngle(Vector3 direction, float angle) {
    return Quaternion::Euler(0, 0, angle) * direction;
}

Quaternion LookAt2D(Vector3 from, Vector3 target) {
    const float radians = AngleOnCircle({target.x, target.y}, {from.x, from.y});
    // An unrotated +y already points at 90 degrees, hence the subtraction: with `from` straight
    // above `target` the result is no rotation.
    return Quaternion::AngleAxis(radians * Math::RAD_TO_DEG - 90, Vector3::FORWARD);
}

Vector3 LimitMagnitude(Vector3 vector, float maxMagnitude) {
    return Vector3::ClampMagnitude(vector, maxMagnitude);
}

float AngleOnCircle(Vector2 circleCenter, Vector2 pointOnCircle) {
    // atan2 tells all four quadrants apart and gives -pi to pi; points that coincide give 0.
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(Vector3 circleCenter, Vector3 point) {
    return AngleOnCircle({circleCenter.x, circleCenter.z}, {point.x, point.z});
}

Vector3 MoveInCircle(Vector3 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockWise) {
    const float angle = angleOnCircle + (clockWise ? -angularVelocity : angularVelocity) * Time::Delta();
    // The circle is taken around the origin first, so that the radius scales the offset and not
    // the centre. The new angle is not returned, so the caller has to advance its own.
    return PointOnCircle({}, angle) * radius + Vector3{circleCenter.x, circleCenter.y, 0};
}

Vector3 MoveInCircleByAngle3D(Vector3 circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

Vector3 PointOnCircle(Vector3 circleCenter, float angle) {
    return {std::cos(angle) + circleCenter.x, std::sin(angle) + circleCenter.y, 0};
}

Vector3 PointOnCircle3D(Vector3 circleCenter, float angle) {
    // The height is 0, whatever the height of the centre.
    return {std::cos(angle) + circleCenter.x, 0, std::sin(angle) + circleCenter.z};
}

Vector3 RotateByAngle(Vector3 vector, float angle) {
    return MoveInCircleByAngle3D({}, AngleOnCircle3D({}, vector), angle);
}

Handle<SceneObject> GetClosest(Vector3 referencePoint, const std::vector<Handle<SceneObject>>& objects,
                               float maxDistance) {
    Handle<SceneObject> closest;
    for (const Handle<SceneObject>& object : objects) {
        const float distance = Vector3::Distance(referencePoint, object->Position());
        // maxDistance shrinks to the best distance so far. The strict comparison keeps the first
        // of equals and leaves out an object exactly at the limit; with no match the handle stays
        // empty.
        if (distance < maxDistance) {
            maxDistance = distance;
            closest = object;
        }
    }
    return closest;
}

Vector3 GetClosest(Vector3 referencePoint, const std::vector<Vector3>& points) {
    const auto closest = std::min_element(points.begin(), points.end(), [=](Vector3 a, Vector3 b) {
        return Vector3::Distance(referencePoint, a) < Vector3::Distance(referencePoint, b);
    });
    return closest == points.end() ? Vector3::ONE * -INFINITY : *closest;
}

float NormalizeAngle(float eulerAngle) {
    const float remainder = std::fmod(eulerAngle, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    return remainder < 0 ? remainder + 360 : remainder;
}

float ClampAngle(float angle, float min, float max) {
    // Finds the turn whose range has its middle within 180 degrees of the angle. For -30..30, an
    // angle of 300 gets a turn of 360 and is clamped to 330, so the result stays near the input
    // and is not brought back to min..max.
    const float turns = std::floor((angle - ((min + max) * 0.5f - 180)) / 360) * 360;
    return Math::Clamp(angle, turns + min, turns + max);
}

Quaternion RoundRotation2D(Quaternion rotation, float anglePrecision) {
    // Reading an angle back from a quaternion loses a little, which must not turn a tie downward.
    constexpr float TIE_MARGIN = 1e-4f;
    // With a precision of 90, 44 degrees round to 0 and 45 to 90. The precision is a divisor and
    // must not be 0.
    const float steps = std::floor((rotation.EulerAngles().z + TIE_MARGIN) / anglePrecision + 0.5f);
    return Quaternion::Euler(0, 0, steps * anglePrecision);
}

Color MakeRandomColour() {
    const float hue = Random::Shared().Range(0.0f, 0.8f);
    const float saturation = Random::Shared().Range(0.5f, 0.8f);
    const float value = Random::Shared().Range(0.8f, 1.0f);
    // Converts hue, saturation and value to one channel. At hue 0 the offset 5 gives the full
    // value for red, while 3 and 1 both give value * (1 - saturation) for green and blue.
    const auto channel = [=](float offset) {
        const float sector = std::fmod(offset + hue * 6, 6.0f);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color HexToColor(const std::string& hexCode) {
    // The mark is added here, so the code must come without one, just as ColorToHex returns it.
    return Color::FromHex("#" + hexCode).value_or(Color::CLEAR);
}

std::string ColorToHex(Color colour) {
    return colour.ToHex().substr(1);
}

bool AreColoursEqual(Color colour1, Color colour2, float tolerance) {
    const Color gap = colour1 - colour2;
    // The largest gap decides, and the comparison is strict: with a tolerance of 0 even identical
    // colours are unequal.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < tolerance;
}

} // namespace MathHelper
