#pragma once

#include "platform/scene/Component.h"

class RigidBody;

namespace NuGameplay {

/// Steers the rigid body on its object after the flock's leader, and clear of the other agents.
class FlockAgent : public Component {
public:
    enum class FollowMode { NORMAL, DONT_MOVE_TOWARDS_LEADER };

    static void Describe(Fields<FlockAgent>& fields);

    int Id() const { return m_idNumber; }
    void SetId(int id) { m_idNumber = id; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode mode) { m_followMode = mode; }

    /// The velocity that the flock asks for, before the speed limit.
    Vector3 CalculateFlockVelocity() const;
    /// The velocity of the last frame in which it could move.
    Vector3 LastKnownVelocity() const { return m_lastKnownVelocity; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool m_canMove = true;
    FollowMode m_followMode = FollowMode::NORMAL;
    /// Drawn at the start, so that the flock does not settle into a lattice.
    float m_personalSpaceWeighting = 1;
    Vector3 m_lastKnownVelocity;
    int m_idNumber = 0;
    Handle<RigidBody> m_rigidbody;
};

} // namespace NuGameplay
