/*
 * Asks the cosmetic manager for the next unlock when the component starts, and again whenever
 * `SetFoamSprite` is called, and shows its foam sprite.
 */
#include "game/hud/ProgressItemFoamDisplayer.h"

#include "game/glue/ProjectCosmeticData.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "platform/content/Fields.h"
#include "platform/ui/Image.h"

void ProgressItemFoamDisplayer::Describe(Fields<ProgressItemFoamDisplayer>& fields) {
    fields.Add("foamImage", &ProgressItemFoamDisplayer::m_foamImage);
}

void ProgressItemFoamDisplayer::SetFoamSprite() {
    const auto next = NuGameplay::CosmeticManager::Instance()->GetNextUnlock(false);
    // The cast is empty for an unlock of another type too, so that case also leaves the picture
    // alone.
    if (const auto cosmetic = std::dynamic_pointer_cast<ProjectCosmeticData>(next))
        m_foamImage->SetPicture(cosmetic->foamEffectUiSprite);
}
