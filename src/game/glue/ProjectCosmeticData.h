#pragma once

#include "gameplay/cosmetics/CosmeticData.h"

struct Material;

/// A cosmetic of this game, which also dresses the runner's foam.
struct ProjectCosmeticData : NuGameplay::CosmeticData {
    static void Describe(Fields<ProjectCosmeticData>& fields);
    /// The one of that id, or else the default one.
    static std::shared_ptr<ProjectCosmeticData> Find(const std::string& clientID);
    /// The one that the player wears.
    static std::shared_ptr<ProjectCosmeticData> Equipped();

    std::shared_ptr<Material> foamMaterial;
    std::shared_ptr<Material> foamStreamMaterial;
    std::shared_ptr<Texture> foamEffectUiSprite;
};
