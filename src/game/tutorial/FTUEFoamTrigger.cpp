/*
 * Reports the first blob that enters to the tutorial target.
 */
#include "game/tutorial/FTUEFoamTrigger.h"

#include "game/foam/Globule.h"
#include "game/tutorial/FTUETarget.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

void FTUEFoamTrigger::OnStart() {
    m_globuleLayer = Layers::Index("Globule");
}

void FTUEFoamTrigger::OnTriggerEnter(Collider& other) {
    // While the target is not watching, a blob is ignored without using up the single hit, so a
    // later one can still count.
    if (other.Object().Layer() != m_globuleLayer || !m_ftueTarget->IsWatching())
        return;
    if (!std::exchange(m_colliderHit, true))
        m_ftueTarget->FoamTriggerHit();
    if (const Handle<Globule> blob = other.Object().GetComponentInParent<Globule>())
        blob->DontDissolve();
}
