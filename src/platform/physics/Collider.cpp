/*
 * Holds a collider's settings and keeps its `ColliderProxy` informed of changes. Setters and
 * enabling go through `MarkChanged`, which leaves the update to `PhysicsWorld`; geometric
 * questions go to the proxy obtained from `ColliderProxy::Current`.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/PhysicsWorld.h"

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("trigger", &Collider::m_trigger)
        .Add("centre", &Collider::m_centre)
        .Add("friction", &Collider::m_friction)
        .Add("bounciness", &Collider::m_bounciness);
}

Collider::Collider() : m_proxy(std::make_unique<ColliderProxy>(*this)) {}
// Defined here, where `ColliderProxy` is complete, as `unique_ptr` needs in order to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    m_trigger = trigger;
    MarkChanged();
}

void Collider::SetCentre(Vector3 centre) {
    m_centre = centre;
    MarkChanged();
}

Handle<RigidBody> Collider::Body() const {
    return Object().GetComponentInParent<RigidBody>();
}

Vector3 Collider::ClosestPoint(Vector3 point) {
    return ColliderProxy::Current(*this).ClosestPoint(point);
}

Bounds Collider::WorldBounds() {
    return ColliderProxy::Current(*this).WorldBounds();
}

void Collider::OnEnable() {
    MarkChanged();
}

void Collider::OnDisable() {
    m_proxy->Withdraw();
    MarkChanged();
}

void Collider::MarkChanged() {
    // `MarkStale` stands first so that it runs for an inactive collider too; only the request to
    // the world depends on being active.
    if (m_proxy->MarkStale() && IsActiveAndEnabled())
        PhysicsWorld::Get().RefreshLater(*this);
}
