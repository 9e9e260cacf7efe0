/*
 * Turns the state of the world after a step into collision and trigger calls. `Report` collects
 * touches from two sources, the pair cache for triggers and the contact manifolds for solid
 * bodies, and `Add` gives each a key that does not depend on which side came first. Sorted and
 * stripped of duplicates, the list is compared with that of the previous step, which tells a new
 * touch from a lasting one. Listeners are called only once the list is complete.
 */
#include "platform/physics/simulation/Contacts.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/DynamicBody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace {

/// The solver holds resting bodies about this far apart.
constexpr float TOUCHING_DISTANCE = 0.01f;

// The role decides the cast: a `Dynamic` filter is the base of a `DynamicBody`, and any other that
// of a `ColliderProxy`. Only the compound shape of a dynamic body needs the part number.
Handle<Collider> ColliderOf(const btCollisionObject* object, int part) {
    const PairFilter& filter = FilterOf(object);
    if (filter.role == PairFilter::Role::Dynamic)
        return static_cast<const DynamicBody&>(filter).Part(part);
    return static_cast<const ColliderProxy&>(filter).Owner();
}

// Tells the collider's object first and then its body's. The comparison keeps an object that holds
// both from hearing the same notice twice.
void NotifyOwners(Collider& collider, const std::function<void(Component&)>& notice) {
    const Handle<RigidBody> body = collider.Body();
    collider.Object().Notify(notice);
    if (body && &body->Object() != &collider.Object())
        body->Object().Notify(notice);
}

} // namespace

void Contacts::Report(btDiscreteDynamicsWorld& world) {
    // The old list is already sorted, as the binary search below requires.
    m_previous.swap(m_current);
    m_current.clear();
    FindOverlaps(world);
    FindCollisions(world);
    // A manifold may give several points for one pair. The stable sort leaves them in the order
    // found, so the first supplies the point and normal that listeners get.
    std::stable_sort(m_current.begin(), m_current.end());
    const auto isSame = [](const Touch& a, const Touch& b) { return a.key == b.key; };
    m_current.erase(std::unique(m_current.begin(), m_current.end(), isSame), m_current.end());
    for (const Touch& touch : m_current)
        Tell(touch, !std::binary_search(m_previous.begin(), m_previous.end(), touch));
}

void Contacts::FindOverlaps(btDiscreteDynamicsWorld& world) {
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const PairFilter& a = FilterOf(pairs[i].m_pProxy0->m_clientObject);
        const PairFilter& b = FilterOf(pairs[i].m_pProxy1->m_clientObject);
        // `Meets` never pairs a trigger with a `Dynamic` object, so past this test both filters
        // belong to proxies and the casts below hold.
        if (a.role != PairFilter::Role::Trigger && b.role != PairFilter::Role::Trigger)
            continue;
        const auto& first = static_cast<const ColliderProxy&>(a);
        const auto& second = static_cast<const ColliderProxy&>(b);
        if (first.Touches(second))
            Add({{}, first.Owner(), second.Owner(), true});
    }
}

void Contacts::FindCollisions(btDiscreteDynamicsWorld& world) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& contact = manifold.getContactPoint(k);
            // Bullet also keeps points where the shapes are merely close. A gap of 0.03 counts
            // only if the solver pushed there during the step.
            if (contact.getDistance() < TOUCHING_DISTANCE || contact.getAppliedImpulse() > 0)
                Add({{},
                     ColliderOf(manifold.getBody0(), contact.m_index0),
                     ColliderOf(manifold.getBody1(), contact.m_index1),
                     false,
                     FromBullet(contact.m_positionWorldOnB),
                     FromBullet(contact.m_normalWorldOnB)});
        }
    }
}

void Contacts::Add(Touch touch) {
    if (!touch.first || !touch.second)
        return;
    const std::uint64_t first = ColliderProxy::Current(*touch.first).Serial();
    const std::uint64_t second = ColliderProxy::Current(*touch.second).Serial();
    // Serials 7 and 3 give the key (3, 7) either way round. The handles are not swapped, so
    // `outOfSecond` still fits them.
    touch.key = std::minmax(first, second);
    m_current.push_back(touch);
}

void Contacts::Tell(const Touch& touch, bool isNew) {
    // An earlier listener may have switched one of the two off.
    const auto isLive = [](const Handle<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    // A solid touch is told once, when it begins; a trigger is told on every step that it lasts.
    if (!isLive(touch.first) || !isLive(touch.second) || (!isNew && !touch.trigger))
        return;
    const auto tell = [&](Collider& listener, Collider& other, Vector3 normal) {
        NotifyOwners(listener, [&](Component& component) {
            if (!touch.trigger)
                return component.OnCollisionEnter({other, touch.point, normal});
            // A new trigger touch gets both calls in the same step, first enter and then stay.
            if (isNew)
                component.OnTriggerEnter(other);
            component.OnTriggerStay(other);
        });
    };
    Collider& first = *touch.first;
    Collider& second = *touch.second;
    // Bullet's normal points from the second body towards the first. Turning it round for the
    // second call gives each listener the normal that leads out of the other collider.
    tell(first, second, touch.outOfSecond);
    tell(second, first, -touch.outOfSecond);
}
