/*
 * Fetches the current level's colour or material for one location and applies it. Colour is the
 * common entry: it runs at start, on LevelGenerated and on the static Recolour event, then
 * branches by m_location. It reads the level afresh on each run, so repeated calls follow a change
 * of level. Without a manager or palettes it leaves everything as it is.
 */
#include "game/palettes/ReColour.h"

#include "game/levels/LevelManager.h"
#include "game/palettes/ProjectPaletteManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Skips handles that test false, so a list may hold unassigned entries.
template <class T, class Paint>
void ForEachPresent(const std::vector<Handle<T>>& targets, Paint paint) {
    for (const Handle<T>& target : targets)
        if (target)
            paint(*target);
}

} // namespace

void ReColour::Describe(Fields<ReColour>& fields) {
    // The names stand in the order of PaletteLocation's enumerators; keep the two in step.
    fields.Enum("location", &ReColour::m_location, {"Terrain", "Sky", "Water"})
        .Add("sprites", &ReColour::m_sprites)
        .Add("images", &ReColour::m_images)
        .Add("camera", &ReColour::m_camera)
        .Add("text", &ReColour::m_text)
        .Add("skinnedMeshRenderers", &ReColour::m_skinnedMeshRenderers)
        .Add("terrains", &ReColour::m_terrains)
        .Add("meshRenderers", &ReColour::m_meshRenderers);
}

void ReColour::OnCreate() {
    LevelManager::LevelGenerated.Add(this, &ReColour::Colour);
    Recolour.Add(this, &ReColour::Colour);
    // A sprite renderer on this very object is painted even if nobody listed it. The search keeps
    // one that is listed from being entered twice.
    const Handle<SpriteRenderer> own = GetComponent<SpriteRenderer>();
    if (own && std::find(m_sprites.begin(), m_sprites.end(), own) == m_sprites.end())
        m_sprites.push_back(own);
}

void ReColour::Colour() {
    const Handle<ProjectPaletteManager> palettes = ProjectPaletteManager::Instance();
    if (!palettes || !palettes->HasPalettes())
        return;
    const int level = NuGameplay::GameProgressManager::CurrentLevel();
    switch (m_location) {
    case PaletteLocation::WATER:
        return PaintWater(palettes->GetMaterialForlocation(level, m_location));
    case PaletteLocation::SKY:
        // The sky is set on Graphics as a whole, so the component's lists play no part here.
        return Graphics::SetSky(palettes->GetMaterialForlocation(level, m_location));
    case PaletteLocation::TERRAIN:
        return PaintTerrain(palettes->GetColourForlocation(level, m_location));
    }
}

void ReColour::PaintWater(const std::shared_ptr<Material>& water) {
    // The material's contents are copied into each renderer's own material, so the palette's
    // material is not handed out for change. A palette without water leaves the renderers
    // untouched.
    if (water)
        ForEachPresent(m_meshRenderers, [&](MeshRenderer& renderer) { *renderer.OwnMaterial() = *water; });
}

void ReColour::PaintTerrain(Color colour) {
    const auto tint = [colour](auto& target) { target.SetColor(colour); };
    const auto paintShared = [colour](MeshRenderer& renderer) { renderer.SharedMaterial()->color = colour; };
    ForEachPresent(m_terrains, paintShared);
    ForEachPresent(m_sprites, tint);
    ForEachPresent(m_images, tint);
    ForEachPresent(m_camera, [colour](Camera& camera) { camera.SetBackgroundColor(colour); });
    ForEachPresent(m_text, tint);
    ForEachPresent(m_skinnedMeshRenderers, paintShared);
    ForEachPresent(m_meshRenderers, [colour](MeshRenderer& renderer) { renderer.OwnMaterial()->color = colour; });
}
