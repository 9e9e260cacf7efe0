/*
 * Sets a rigid body's velocity each frame from three weighted parts: the leader's velocity, a pull
 * toward the leader and a push away from nearby agents. FlockManager supplies the parts and their
 * weights, so its instance must exist while the agent can move.
 */
#include "gameplay/flocking/FlockAgent.h"

#include "gameplay/flocking/FlockManager.h"
#include "gameplay/math/MathHelper.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"

namespace NuGameplay {

void FlockAgent::Describe(Fields<FlockAgent>& fields) {
    fields.Add("canMove", &FlockAgent::m_canMove)
        .Enum("followMode", &FlockAgent::m_followMode, {"NORMAL", "DONT_MOVE_TOWARDS_LEADER"});
}

Vector3 FlockAgent::CalculateFlockVelocity() const {
    constexpr float LOITERING_REPULSION = 0.05f;
    const FlockManager& flock = *FlockManager::Instance();
    const bool follows = m_followMode == FollowMode::NORMAL;
    const Vector3 attraction = follows ? flock.Attraction(*this) : Vector3();
    // An agent that does not follow keeps a twentieth of the push: with a weighting of 2 and a
    // personal factor of 1, that is 0.1 in place of 2.
    const float repulsion = flock.m_repulsionWeighting * (follows ? 1 : LOITERING_REPULSION) * m_personalSpaceWeighting;
    return flock.GetLeaderVelocity() * flock.m_velocityMatchWeighting + attraction * flock.m_attractionWeighting +
           flock.CumulativeRepulsiveForce(*this) * repulsion;
}

void FlockAgent::OnCreate() {
    m_rigidbody = GetComponent<RigidBody>();
}

void FlockAgent::OnStart() {
    m_personalSpaceWeighting = Random::Shared().Range(0.8f, 1.25f);
}

void FlockAgent::OnFrame() {
    if (m_canMove)
        m_lastKnownVelocity =
            MathHelper::LimitMagnitude(CalculateFlockVelocity(), FlockManager::Instance()->MaxVelocity());
    m_rigidbody->SetVelocity(m_canMove ? m_lastKnownVelocity : Vector3());
}

} // namespace NuGameplay
