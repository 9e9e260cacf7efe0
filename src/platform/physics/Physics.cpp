/*
 * Answers questions about space in two stages: `PhysicsWorld` offers the solids for a box around
 * the question, and each one's `ColliderProxy` then makes the precise test. `Raycast` is a
 * `Linecast` with a computed end. `Penetration` skips the first stage and asks the two proxies
 * directly.
 */
#include "platform/physics/Physics.h"

#include "platform/content/ComponentTypes.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <algorithm>

int Physics::OverlapSphere(Vector3 centre, float radius, std::span<Handle<Collider>> results, LayerMask layers) {
    const Vector3 reach = Vector3::ONE * radius;
    std::size_t count = 0;
    // The room left is checked first, so a full span costs no more sphere tests.
    for (const ColliderProxy* proxy : PhysicsWorld::Get().SolidsIn({centre - reach, centre + reach}, layers))
        if (count < results.size() && proxy->TouchesSphere(centre, radius))
            results[count++] = proxy->Owner();
    return static_cast<int>(count);
}

std::optional<RayHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    // The upper bound keeps an infinite distance from turning a zero component into NaN. A
    // negative distance becomes 0 and hits nothing.
    return Linecast(origin, origin + direction.Normalized() * std::clamp(maxDistance, 0.0f, 1e6f), layers);
}

std::optional<RayHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    std::optional<RayHit> nearest;
    // The proxies divide by the length of the line.
    if (from == to)
        return nearest;
    const Bounds swept{{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)},
                       {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)}};
    // The box around a slanted line is mostly empty space, so a candidate may well be missed. Of
    // two equal distances the first found stays.
    for (const ColliderProxy* proxy : PhysicsWorld::Get().SolidsIn(swept, layers))
        if (const auto hit = proxy->Linecast(from, to); hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    return nearest;
}

std::optional<Vector3> Physics::Penetration(Collider& first, Collider& second) {
    // `Current` rereads a collider that has changed, so both poses are up to date.
    return ColliderProxy::Current(first).Penetration(ColliderProxy::Current(second));
}

void Physics::Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void Physics::RegisterComponents() {
    ComponentTypes::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody, RagdollJoint>();
}
