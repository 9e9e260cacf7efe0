/*
 * Finds the palette for an index and forwards colour and material requests to it. Each lookup goes
 * through GetPalette, so levels and palette indices wrap in the same way.
 */
#include "game/palettes/ProjectPaletteManager.h"

#include "gameplay/math/LoopedIndex.h"
#include "platform/content/Fields.h"

void ProjectPaletteManager::Describe(Fields<ProjectPaletteManager>& fields) {
    fields.Add("projectPalettes", &ProjectPaletteManager::m_projectPalettes);
}

std::shared_ptr<NuGameplay::SimplePaletteScriptable> ProjectPaletteManager::GetPaletteForLevel(int levelIndex) {
    return GetPalette(levelIndex);
}

std::shared_ptr<ProjectPalette> ProjectPaletteManager::GetPalette(int index) const {
    // Callers may pass a level number without bounding it first, as ReColour does. They check
    // HasPalettes beforehand where the list can be empty.
    return m_projectPalettes[NuGameplay::LoopedIndex(index, m_projectPalettes.size(),
                                                     static_cast<int>(m_projectPalettes.size()))];
}

Color ProjectPaletteManager::GetColourForlocation(int paletteIndex, Location location) const {
    return GetPalette(paletteIndex)->GetColour(location);
}

std::shared_ptr<Material> ProjectPaletteManager::GetMaterialForlocation(int paletteIndex, Location location) const {
    return GetPalette(paletteIndex)->GetMaterial(location);
}
