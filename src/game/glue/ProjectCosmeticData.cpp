/*
 * Extends the cosmetic record with the look of the foam, and fetches records from the cosmetic
 * manager already cast to this type.
 */
#include "game/glue/ProjectCosmeticData.h"

#include "gameplay/cosmetics/CosmeticManager.h"
#include "platform/render/Material.h"

void ProjectCosmeticData::Describe(Fields<ProjectCosmeticData>& fields) {
    // The base fields are described too, so the foam fields add to them.
    fields.Base<CosmeticData>()
        .Add("foamMaterial", &ProjectCosmeticData::foamMaterial)
        .Add("foamStreamMaterial", &ProjectCosmeticData::foamStreamMaterial)
        .Add("foamEffectUiSprite", &ProjectCosmeticData::foamEffectUiSprite);
}

std::shared_ptr<ProjectCosmeticData> ProjectCosmeticData::Equipped() {
    // The cast gives null for a cosmetic of another type, so callers must be ready for that.
    return std::dynamic_pointer_cast<ProjectCosmeticData>(
        NuGameplay::CosmeticManager::Instance()->GetEquippedCosmetic());
}

std::shared_ptr<ProjectCosmeticData> ProjectCosmeticData::Find(const std::string& clientID) {
    return std::dynamic_pointer_cast<ProjectCosmeticData>(
        NuGameplay::CosmeticManager::Instance()->GetCosmeticFromClientID(clientID));
}
