#pragma once

#include "core/scene/MonoSingleton.h"

class RigidBody;

namespace NuGameplay {

class FlockAgent;

/// A flock's agents, leader and tuning. Distances are level ones. Destroyed agents and a missing leader count for
/// nothing.
class FlockManager : public NuCore::Utils::MonoSingleton<FlockManager> {
public:
    using CanAgentDoSomething = std::function<bool(const FlockAgent&)>;

    static void Describe(Fields<FlockManager>& fields);

    void RegisterLeader(Handle<RigidBody> leader) { m_leader = leader; }
    Handle<RigidBody> GetLeader() const { return m_leader; }
    Vector3 GetLeaderVelocity() const;
    /// Gives the agent a number of its own, and returns the size of the flock.
    int RegisterFlockAgent(FlockAgent& agent);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const;

    float MaxVelocity() const { return m_maxVelocity; }
    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }
    /// The push of all the agents near this one. One on the very same spot has no direction to push in.
    Vector3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;
    /// The pull toward the leader: of length 0 up to the least range, and 1 from the greatest.
    Vector3 Attraction(const FlockAgent& agent) const;

    /// The first of the nearest other agents, if there is any.
    Handle<FlockAgent> GetClosestAgent(const FlockAgent& fromTarget) const;
    /// The same among those that qualify and whose squared distance is below `radius`.
    Handle<FlockAgent> GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                         const CanAgentDoSomething& canDoDelegate, float radius) const;

    /// Agents push one another within ten times this.
    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;

private:
    void Init() override {}

    Handle<RigidBody> m_leader;
    std::vector<Handle<FlockAgent>> m_flockAgentPawns;
    int m_lastId = 0;
};

} // namespace NuGameplay
