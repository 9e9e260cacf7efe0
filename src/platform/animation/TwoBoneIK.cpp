#include "platform/animation/TwoBoneIK.h"

#include "platform/math/Math.h"

#include <algorithm>

namespace {

/// Turns `bone` about its own origin until `tip` lies in the direction of `target`.
void Aim(SceneObject& bone, const SceneObject& tip, Vector3 target) {
    const Vector3 origin = bone.Position();
    bone.SetRotation(
        (Quaternion::FromToRotation(tip.Position() - origin, target - origin) * bone.Rotation()).Normalized());
}

} // namespace

void SolveTwoBoneIK(SceneObject& end, Vector3 goal, Vector3 bendDirection) {
    SceneObject& lower = *end.Parent();
    SceneObject& upper = *lower.Parent();
    const Vector3 origin = upper.Position();
    const float upperLength = Vector3::Distance(origin, lower.Position());
    const float lowerLength = Vector3::Distance(lower.Position(), end.Position());
    const float reach = std::min(Vector3::Distance(origin, goal), upperLength + lowerLength);
    if (reach <= 0)
        return;

    // The law of cosines places the middle joint along the line to the goal, and beside it.
    const Vector3 direction = (goal - origin).Normalized();
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float beside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vector3 side = Vector3::ProjectOnPlane(bendDirection, direction).Normalized();
    Aim(upper, lower, origin + direction * along + side * beside);
    Aim(lower, end, goal);
}
