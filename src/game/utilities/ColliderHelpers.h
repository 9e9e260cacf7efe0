#pragma once

#include "platform/physics/Colliders.h"

namespace ColliderExtension {

/// A point within the sphere's radius, times its object's x scale, of that object.
Vector3 RandomPointInSphere(const SphereCollider& sphere);
Vector3 RandomPointInBounds(const Bounds& bounds);

} // namespace ColliderExtension

namespace CollisionHelper {

/// Whether the target's collider overlaps that of another object nearer than `distance`. A target without one counts
/// as overlapping.
bool DoesIntersectWithOtherSpawnedObjects(SceneObject& target, const std::vector<Handle<SceneObject>>& objects,
                                          float distance);

} // namespace CollisionHelper
