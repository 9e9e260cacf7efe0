/*
 * Reacts to the first runner through the trigger and ignores later ones.
 */
#include "game/levels/FinishLine.h"

#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

void FinishLine::Describe(Fields<FinishLine>& fields) {
    fields.Add("crossedParticleSystem", &FinishLine::m_crossedParticleSystem)
        .Action("OnLineCrossed", &FinishLine::OnLineCrossed);
}

void FinishLine::OnLineCrossed(Collider& crossedCollider) {
    const Handle<Character> runner = crossedCollider.Object().GetComponentInParent<Character>();
    // The order matters: a collider that belongs to no runner returns before the exchange, so it
    // doesn't use the line up.
    if (!runner || std::exchange(m_hasBeenCrossed, true))
        return;
    const Handle<CharacterPlayer> player = runner->GetComponent<CharacterPlayer>();
    // A rival lights the particles outright. For the player, `CrossedEndLine` is called and its
    // result decides.
    if (!player || player->CrossedEndLine())
        m_crossedParticleSystem->SetActive(true);
}
