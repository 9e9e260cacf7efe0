#pragma once

#include "gameplay/utilities/SimplePaletteManager.h"
#include "platform/render/Material.h"

/// The part of a level that a palette paints.
enum class PaletteLocation { TERRAIN, SKY, WATER };

/// The colours of a level.
class ProjectPalette : public NuGameplay::SimplePaletteScriptable {
public:
    static void Describe(Fields<ProjectPalette>& fields);

    /// Only the terrain has a colour; any other location is pure red.
    Color GetColour(PaletteLocation location) const;
    /// The sky, the water for this device, or else the fallback.
    std::shared_ptr<Material> GetMaterial(PaletteLocation location) const;
    /// The low-end water on a device short of graphics memory, when there is one.
    std::shared_ptr<Material> GetWaterMaterialForDevice() const;

    Color terrainColor;
    std::shared_ptr<Material> skyMaterial;
    std::shared_ptr<Material> waterMaterial;
    std::shared_ptr<Material> lowEndWaterMaterial;

private:
    std::shared_ptr<Material> m_fallbackMaterial;
};
