#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/math/LoopedIndex.h"

namespace NuGameplay {

/// The base of a game's palette asset.
struct SimplePaletteScriptable {
    virtual ~SimplePaletteScriptable() = default;
};

/// Gives each level a palette. A game derives its own manager, which fills the list with its own kind of palette.
class SimplePaletteManager : public NuCore::Utils::MonoSingleton<SimplePaletteManager> {
public:
    /// The palettes repeat in order as the levels go up. Throws when there is none.
    virtual std::shared_ptr<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) {
        return m_palettes[LoopedIndex(levelIndex, m_palettes.size(), static_cast<int>(m_palettes.size()))];
    }

protected:
    void Init() override {}

    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes;
};

} // namespace NuGameplay
