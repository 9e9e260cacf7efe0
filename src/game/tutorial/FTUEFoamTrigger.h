#pragma once

#include "platform/scene/Component.h"

class FTUETarget;

/// A trigger volume below a tutorial target. It counts once, and keeps every blob that enters it from dissolving.
class FTUEFoamTrigger : public Component {
public:
    void Configure(Handle<FTUETarget> ftueTarget) { m_ftueTarget = ftueTarget; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    Handle<FTUETarget> m_ftueTarget;
    int m_globuleLayer = -1;
    bool m_colliderHit = false;
};
