/*
 * Answers which colour or material a location gets in one palette. Terrain is answered by colour,
 * sky and water by material, and each getter has a substitute for a location it does not cover.
 * Water also depends on the device, through PipelineSelector.
 */
#include "game/palettes/ProjectPalette.h"

#include "game/palettes/PipelineSelector.h"
#include "platform/content/Fields.h"

void ProjectPalette::Describe(Fields<ProjectPalette>& fields) {
    fields.Add("terrainColor", &ProjectPalette::terrainColor)
        .Add("skyMaterial", &ProjectPalette::skyMaterial)
        .Add("waterMaterial", &ProjectPalette::waterMaterial)
        .Add("lowEndWaterMaterial", &ProjectPalette::lowEndWaterMaterial)
        .Add("fallbackMaterial", &ProjectPalette::m_fallbackMaterial);
}

Color ProjectPalette::GetColour(PaletteLocation location) const {
    return location == PaletteLocation::TERRAIN ? terrainColor : Color{1, 0, 0, 1};
}

std::shared_ptr<Material> ProjectPalette::GetMaterial(PaletteLocation location) const {
    if (location == PaletteLocation::WATER)
        return GetWaterMaterialForDevice();
    return location == PaletteLocation::SKY ? skyMaterial : m_fallbackMaterial;
}

std::shared_ptr<Material> ProjectPalette::GetWaterMaterialForDevice() const {
    // While the settings give no threshold, the device counts as high-end and gets the ordinary
    // water.
    return lowEndWaterMaterial && PipelineSelector::IsLowEndDevice().value_or(false) ? lowEndWaterMaterial
                                                                                     : waterMaterial;
}
