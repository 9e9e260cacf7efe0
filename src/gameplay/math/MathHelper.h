#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <vector>

/// Small formulas for vectors, angles, circles and colours.
namespace MathHelper {

Vector2 Abs(Vector2 vector);
Vector3 Abs(Vector3 vector);
std::array<float, 4> Abs(std::array<float, 4> vector);

/// Carries a value from one range over to another.
float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
float Remap(float value, float from1, float to1, float from2, float to2);
/// Blends the two values by where `key` lies between the two keys, and holds them beyond.
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
/// `base` to the power `exponent`, wrapping on overflow.
int64_t LongPower(int64_t base, uint64_t exponent);

/// Degrees from +x to the line from the first point to the second; negative when that one is lower.
float AngleBetween(Vector2 vec1, Vector2 vec2);
/// The same in the x-y plane, but negative when the second point has the smaller z.
float AngleBetween3D(Vector3 vec1, Vector3 vec2);
/// The unit vector from one point to another.
Vector3 DirectionTo(Vector3 from, Vector3 target);
/// A quarter turn in the x-y plane.
Vector3 PerpendicularVector2D(Vector3 vector, bool left);
/// Turns about z, by degrees.
Vector3 RotateDirectionByAngle(Vector3 direction, float angle);
/// The rotation about z that points +y from `target` toward `from`.
Quaternion LookAt2D(Vector3 from, Vector3 target);
Vector3 LimitMagnitude(Vector3 vector, float maxMagnitude);

// Circles: angles in radians, radius 1 unless one is given. The "3D" forms lie in the x-z plane, the others in x-y.
float AngleOnCircle(Vector2 circleCenter, Vector2 pointOnCircle);
float AngleOnCircle3D(Vector3 circleCenter, Vector3 point);
/// Where a point on the circle is after this frame.
Vector3 MoveInCircle(Vector3 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockWise);
Vector3 MoveInCircleByAngle3D(Vector3 circleCenter, float startAngle, float angle);
Vector3 PointOnCircle(Vector3 circleCenter, float angle);
Vector3 PointOnCircle3D(Vector3 circleCenter, float angle);
/// The level unit vector at the vector's heading plus `angle`.
Vector3 RotateByAngle(Vector3 vector, float angle);

/// The first of the nearest objects, if it is nearer than `maxDistance`.
Handle<SceneObject> GetClosest(Vector3 referencePoint, const std::vector<Handle<SceneObject>>& objects,
                               float maxDistance);
/// The first of the nearest points; minus infinity on every axis when there is none.
Vector3 GetClosest(Vector3 referencePoint, const std::vector<Vector3>& points);

/// Degrees, brought into 0..360.
float NormalizeAngle(float eulerAngle);
/// Clamps to whichever whole turn of the range lies nearest the angle.
float ClampAngle(float angle, float min, float max);
/// The rotation about z, rounded to a multiple of `anglePrecision` degrees; ties go up.
Quaternion RoundRotation2D(Quaternion rotation, float anglePrecision);

/// A bright colour of any hue short of magenta.
Color MakeRandomColour();
/// Reads RRGGBB or RRGGBBAA; clear for any other text.
Color HexToColor(const std::string& hexCode);
/// Writes RRGGBBAA.
std::string ColorToHex(Color colour);
/// Whether all four channels differ by less than `tolerance`.
bool AreColoursEqual(Color colour1, Color colour2, float tolerance);

} // namespace MathHelper
