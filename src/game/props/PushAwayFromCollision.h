#pragma once

#include "platform/scene/Component.h"

class RigidBody;

/// Sends its body flying away from whatever on one layer runs into it.
class PushAwayFromCollision : public Component {
public:
    static void Describe(Fields<PushAwayFromCollision>& fields);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnStart() override;

    /// Acts for one physics step.
    float m_pushForce = 0;
    /// With an unknown name nothing pushes it.
    std::string m_layerToCausePush;
    Handle<RigidBody> m_rigidBody;
};
