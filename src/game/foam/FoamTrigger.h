#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A trigger that passes each blob on to a list of objects, until the last of them takes the hit.
class FoamTrigger : public Component {
public:
    /// Both the layer and the tag of a blob.
    static constexpr const char* GLOBULE_LAYER = "Globule";

    static void Describe(Fields<FoamTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    /// Each is switched on; or, with `m_useInterface`, told of the hit if it is an `IFoamTriggerInterface`.
    std::vector<Handle<SceneObject>> m_objectsToEnable;
    bool m_useInterface = false;
    bool m_triggered = false;
};
