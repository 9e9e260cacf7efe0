/*
 * Works out what an agent needs to know of its flock: the pull of the leader, the push of its
 * neighbours and who is nearest. Agents and leader are held by handles that compare equal to null
 * once their object is gone, so each use tests for that. Only registered agents push others or can
 * be found as the nearest.
 */
#include "gameplay/flocking/FlockManager.h"

#include "gameplay/flocking/FlockAgent.h"
#include "gameplay/math/MathHelper.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"

namespace NuGameplay {

namespace {

// Height is dropped, so agents on uneven ground do not steer up or down.
Vector3 LevelOffset(const Component& from, const Component& to) {
    const Vector3 offset = to.Object().Position() - from.Object().Position();
    return {offset.x, 0, offset.z};
}

} // namespace

void FlockManager::Describe(Fields<FlockManager>& fields) {
    fields.Add("repulsiveRange", &FlockManager::m_repulsiveRange)
        .Add("minAttractionRange", &FlockManager::m_minAttractionRange)
        .Add("maxAttractionRange", &FlockManager::m_maxAttractionRange)
        .Add("repulsionWeighting", &FlockManager::m_repulsionWeighting)
        .Add("velocityMatchWeighting", &FlockManager::m_velocityMatchWeighting)
        .Add("attractionWeighting", &FlockManager::m_attractionWeighting)
        .Add("maxVelocity", &FlockManager::m_maxVelocity);
}

Vector3 FlockManager::GetLeaderVelocity() const {
    return m_leader ? m_leader->Velocity() : Vector3();
}

int FlockManager::RegisterFlockAgent(FlockAgent& agent) {
    agent.SetId(++m_lastId);
    // Destroyed agents leave the list here, not when they die, so SizeOfFlock has to subtract them
    // in between. Numbers go on counting even after ClearAgentList, so a later agent does not
    // repeat an earlier one's.
    std::erase(m_flockAgentPawns, nullptr);
    m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

int FlockManager::SizeOfFlock() const {
    return static_cast<int>(std::ssize(m_flockAgentPawns) -
                            std::count(m_flockAgentPawns.begin(), m_flockAgentPawns.end(), nullptr));
}

Vector3 FlockManager::CumulativeRepulsiveForce(const FlockAgent& fromAgent) const {
    Vector3 push;
    for (const Handle<FlockAgent>& other : m_flockAgentPawns) {
        const Vector3 away = other ? LevelOffset(*other, fromAgent) : Vector3();
        // A distance of 0 leaves out the agent itself and destroyed ones, and would make
        // RepulsiveForce divide by 0. With a range of 1.5, the push is 0.5 at distance 3 and stops
        // at 15.
        if (const float distance = away.Magnitude(); distance > 0 && distance < 10 * m_repulsiveRange)
            push += away.Normalized() * RepulsiveForce(distance);
    }
    return push;
}

Vector3 FlockManager::Attraction(const FlockAgent& agent) const {
    const Vector3 offset = m_leader ? LevelOffset(agent, *m_leader) : Vector3();
    return offset.Normalized() *
           MathHelper::KeyInterpolate(offset.Magnitude(), m_minAttractionRange, m_maxAttractionRange, 0, 1);
}

Handle<FlockAgent> FlockManager::GetClosestAgent(const FlockAgent& fromTarget) const {
    return GetClosestAgentThatCanDoSomething(
        fromTarget, [](const FlockAgent&) { return true; }, INFINITY);
}

Handle<FlockAgent> FlockManager::GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                                   const CanAgentDoSomething& canDoDelegate,
                                                                   float radius) const {
    Handle<FlockAgent> closest;
    for (const Handle<FlockAgent>& other : m_flockAgentPawns) {
        if (!other || other.Get() == &fromAgent || !canDoDelegate(*other))
            continue;
        // The limit shrinks to the squared distance of each nearer agent, and the strict test
        // keeps the first of equals. A reach of 5 is passed as 25.
        if (const float squared = LevelOffset(fromAgent, *other).SqrMagnitude(); squared < radius) {
            radius = squared;
            closest = other;
        }
    }
    return closest;
}

} // namespace NuGameplay
