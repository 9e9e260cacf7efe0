#pragma once

#include "game/palettes/ProjectPalette.h"

/// Hands out the palettes, which repeat in order as the levels go up.
class ProjectPaletteManager : public NuGameplay::SimplePaletteManager {
public:
    using Location = PaletteLocation;

    static void Describe(Fields<ProjectPaletteManager>& fields);
    static Handle<ProjectPaletteManager> Instance() { return GetTypedInstance<ProjectPaletteManager>(); }

    /// False outside the game, where scenery keeps the colours it was authored with.
    bool HasPalettes() const { return !m_projectPalettes.empty(); }
    /// These throw when there is no palette.
    std::shared_ptr<NuGameplay::SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) override;
    std::shared_ptr<ProjectPalette> GetPalette(int index) const;
    Color GetColourForlocation(int paletteIndex, Location location) const;
    std::shared_ptr<Material> GetMaterialForlocation(int paletteIndex, Location location) const;

private:
    std::vector<std::shared_ptr<ProjectPalette>> m_projectPalettes;
};
