// The questions that a `ColliderProxy` answers. Spheres and boxes, which are nearly all there is to ask about, are
// solved exactly here; Bullet's general methods iterate, and are both slower and coarser.

#include "platform/math/Math.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace {

/// Where two objects come nearest, or overlap most.
struct Approach : btCollisionWorld::ContactResultCallback {
    // Runs the whole test, so the result is ready once constructed. `reach` is the widest gap
    // still reported. If a shape is missing or nothing is near enough, `distance` stays infinite,
    // which callers read as apart.
    Approach(btCollisionObject& first, btCollisionObject& second, float reach) : m_first(first) {
        m_closestDistanceThreshold = reach;
        if (first.getCollisionShape() && second.getCollisionShape())
            PhysicsWorld::Get().Native().contactPairTest(&first, &second, *this);
    }

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // An overlap has a negative distance, so the smallest is the deepest overlap or else the
        // narrowest gap.
        if (contact.getDistance() < distance) {
            // Bullet may hand over the two objects in either order.
            const bool inOrder = a->getCollisionObject() == &m_first;
            distance = contact.getDistance();
            pointOnSecond = FromBullet(inOrder ? contact.m_positionWorldOnB : contact.m_positionWorldOnA);
            // Bullet's normal points from B towards A. That is already out of the second object
            // when it is B, and has to be reversed otherwise.
            outOfSecond = FromBullet(contact.m_normalWorldOnB) * (inOrder ? 1.0f : -1.0f);
        }
        return 0;
    }

    float distance = INFINITY;
    Vector3 pointOnSecond;
    Vector3 outOfSecond;

private:
    const btCollisionObject& m_first;
};

/// Where a line enters a shape: how far along it, 0..1, and the surface's normal.
struct Entry {
    float fraction;
    Vector3 normal;
};

std::optional<Entry> EnterSphere(Vector3 from, Vector3 path, float radius) {
    // The sphere's centre is the origin, and `path` must not be zero. This is the fraction at
    // which the line passes closest to the centre.
    const float nearest = -Vector3::Dot(from, path) / path.SqrMagnitude();
    // The square of half the chord, in path lengths; below zero the line misses. From (-4, 0, 0)
    // along (8, 0, 0) with radius 1, `nearest` is 0.5 and this is 1/64, so the line enters at 0.5
    // - 0.125 = 0.375, which is x = -1.
    const float halfChord = (radius * radius - (from + path * nearest).SqrMagnitude()) / path.SqrMagnitude();
    if (halfChord < 0)
        return std::nullopt;
    // Only the first crossing counts. For a start inside the sphere it is negative, and `Linecast`
    // rejects it.
    const float fraction = nearest - std::sqrt(halfChord);
    return Entry{fraction, (from + path * fraction).Normalized()};
}

std::optional<Entry> EnterBox(Vector3 from, Vector3 path, Vector3 halfSize) {
    // The box is the overlap of three slabs, so the line is inside from its last entry until its
    // first exit. From (-3, 0, 0) along (4, 0, 0) with half size 1, it enters at 0.5 and leaves at
    // 1.
    Entry entry{-INFINITY, {}};
    float exit = INFINITY;
    for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        // A line parallel to a pair of faces never crosses them, and dividing would fail: it is
        // between them all the way or not at all.
        if (path.*axis == 0) {
            if (std::abs(from.*axis) > halfSize.*axis)
                return std::nullopt;
            continue;
        }
        // Travel towards positive values enters by the negative face, so the normal points against
        // the travel.
        const float side = Math::Sign(path.*axis);
        exit = std::min(exit, (side * halfSize.*axis - from.*axis) / path.*axis);
        if (const float fraction = (-side * halfSize.*axis - from.*axis) / path.*axis; fraction > entry.fraction) {
            entry = {fraction, {}};
            entry.normal.*axis = -side;
        }
    }
    // Entering one slab after leaving another means that the line passes the box by.
    return entry.fraction <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Entry> EnterShape(Vector3 from, Vector3 path, btCollisionObject& object) {
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(from + path));
    // The line is already in the shape's space, hence the identity in place of the object's own
    // pose.
    btCollisionWorld::rayTestSingle(ToBullet(from, {}), ToBullet(from + path, {}), &object, object.getCollisionShape(),
                                    btTransform::getIdentity(), hit);
    if (!hit.hasHit())
        return std::nullopt;
    return Entry{hit.m_closestHitFraction, FromBullet(hit.m_hitNormalWorld)};
}

} // namespace

bool ColliderProxy::IsSphere() const {
    return m_shape && m_shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

bool ColliderProxy::IsBox() const {
    return m_shape && m_shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

Bounds ColliderProxy::WorldBounds() const {
    // The position stands in as a box without volume.
    if (!m_shape)
        return {m_position, m_position};
    btVector3 min;
    btVector3 max;
    m_shape->getAabb(m_native->getWorldTransform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Vector3 ColliderProxy::ClosestPoint(Vector3 point) const {
    const Vector3 offset = point - m_position;
    if (!m_shape)
        return m_position;
    if (IsSphere())
        return offset.Magnitude() <= m_dimensions.x ? point : m_position + offset.Normalized() * m_dimensions.x;
    if (IsBox()) {
        // In the box's own space its faces lie along the axes, and clamping each coordinate gives
        // the nearest point.
        const Vector3 local = m_rotation.Inverse() * offset;
        const Vector3 inside{Math::Clamp(local.x, -m_dimensions.x, m_dimensions.x),
                             Math::Clamp(local.y, -m_dimensions.y, m_dimensions.y),
                             Math::Clamp(local.z, -m_dimensions.z, m_dimensions.z)};
        // Moving `point` by the difference, rather than converting the clamped point back, returns
        // it without rounding when it is inside: the difference is then zero.
        return point + m_rotation * (inside - local);
    }
    // A sphere of radius 0 lets Bullet's pair test measure from a single point.
    btSphereShape speck(0);
    btCollisionObject probe;
    probe.setCollisionShape(&speck);
    probe.setWorldTransform(ToBullet(point, {}));
    const Bounds bounds = WorldBounds();
    // The reach is the way to one corner of the bounds plus their diagonal. No part of the shape
    // is farther off, so the limit cannot hide it.
    const Approach approach(probe, *m_native,
                            Vector3::Distance(point, bounds.min) + Vector3::Distance(bounds.min, bounds.max));
    return approach.distance <= 0 ? point : approach.pointOnSecond;
}

bool ColliderProxy::TouchesSphere(Vector3 centre, float radius) const {
    // A centre inside the shape is its own closest point, so the distance is 0.
    return (ClosestPoint(centre) - centre).SqrMagnitude() <= radius * radius;
}

bool ColliderProxy::Touches(const ColliderProxy& other) const {
    if (IsSphere())
        return other.TouchesSphere(m_position, m_dimensions.x);
    // If only the other is a sphere, the question is turned round and ends in the branch above.
    // Two other shapes must really overlap, while a sphere also counts when it just touches.
    return other.IsSphere() ? other.Touches(*this) : Penetration(other).has_value();
}

std::optional<RayHit> ColliderProxy::Linecast(Vector3 from, Vector3 to) const {
    // The pose has no scale in it, as the dimensions already include it, so fractions and lengths
    // are the same in both spaces.
    const Vector3 start = m_rotation.Inverse() * (from - m_position);
    const Vector3 path = m_rotation.Inverse() * (to - from);
    const std::optional<Entry> entry = IsSphere() ? EnterSphere(start, path, m_dimensions.x)
                                       : IsBox()  ? EnterBox(start, path, m_dimensions)
                                                  : EnterShape(start, path, *m_native);
    // Below 0 the surface lies behind the start or the line began inside; above 1 the line ends
    // before it.
    if (!entry || entry->fraction < 0 || entry->fraction > 1)
        return std::nullopt;
    return RayHit{Math::Lerp(from, to, entry->fraction), m_rotation * entry->normal, path.Magnitude() * entry->fraction,
                  m_owner};
}

std::optional<Vector3> ColliderProxy::Penetration(const ColliderProxy& other) const {
    const Approach approach(*m_native, *other.m_native, 0);
    // The depth is the negated distance: an overlap of 0.2 with the normal pointing up gives (0,
    // 0.2, 0).
    return approach.distance < 0 ? std::optional(approach.outOfSecond * -approach.distance) : std::nullopt;
}
