/*
 * Picks random points inside colliders and tests whether a placed object overlaps its neighbours.
 * The point functions draw from the shared generator, so each call moves on the sequence that its
 * other users see.
 */
#include "game/utilities/ColliderHelpers.h"

#include "platform/device/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

// A radius of 0.5 on an object with an x scale of 4 gives points up to 2 from the object's
// position.
Vector3 ColliderExtension::RandomPointInSphere(const SphereCollider& sphere) {
    return sphere.Object().Position() +
           Random::Shared().InsideUnitSphere() * sphere.Radius() * sphere.Object().LocalScale().x;
}

// Each axis is drawn on its own. The braces fix the order of the draws as x, y, z, so the same
// generator state gives the same point.
Vector3 ColliderExtension::RandomPointInBounds(const Bounds& bounds) {
    Random& random = Random::Shared();
    return {random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y),
            random.Range(bounds.min.z, bounds.max.z)};
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(SceneObject& target,
                                                           const std::vector<Handle<SceneObject>>& objects,
                                                           float distance) {
    const Handle<Collider> own = target.GetComponent<Collider>();
    // A target without a collider answers true before the list is looked at, even when the list is
    // empty.
    return !own || std::any_of(objects.begin(), objects.end(), [&](const Handle<SceneObject>& object) {
        // Squared lengths spare a root. The limit is exclusive: with a distance of 3, an object
        // exactly 3 away gives 9 >= 9 and is skipped. The target itself may be in the list, as may
        // empty handles.
        if (!object || object.Get() == &target ||
            (object->Position() - target.Position()).SqrMagnitude() >= distance * distance)
            return false;
        const Handle<Collider> other = object->GetComponent<Collider>();
        // A mesh that is not convex is not tested against the target. It is logged and counts as
        // not overlapping.
        if (const auto mesh = other.As<MeshCollider>(); mesh && !mesh->IsConvex()) {
            Log::Warning("Overlapping will happen. {} needs a convex mesh collider", object->Name());
            return false;
        }
        return other && Physics::Penetration(*own, *other);
    });
}
