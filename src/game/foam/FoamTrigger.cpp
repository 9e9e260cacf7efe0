/*
 * Reacts to colliders tagged as globules by switching on the listed objects, or by asking them
 * whether they take the hit.
 */
#include "game/foam/FoamTrigger.h"

#include "game/foam/IFoamTriggerInterface.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

void FoamTrigger::Describe(Fields<FoamTrigger>& fields) {
    fields.Add("objectsToEnable", &FoamTrigger::m_objectsToEnable).Add("useInterface", &FoamTrigger::m_useInterface);
}

void FoamTrigger::OnTriggerEnter(Collider& other) {
    if (m_triggered || other.Object().Tag() != GLOBULE_LAYER)
        return;
    for (const Handle<SceneObject>& object : m_objectsToEnable) {
        // Stays null for an object without the interface, which is then switched on and counts as
        // a hit taken.
        const auto target = m_useInterface ? object->GetComponent<IFoamTriggerInterface>() : nullptr;
        if (!target)
            object->SetActive(true);
        m_triggered = !target || target->TriggerHit();
    }
}
