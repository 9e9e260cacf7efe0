#pragma once

#include "core/scene/BaseBehaviour.h"
#include "game/palettes/ProjectPalette.h"
#include "platform/scene/Event.h"

class Camera;
class Image;
class MeshRenderer;
class SpriteRenderer;
class Text;

/// Paints what it lists with the current level's palette: at start, and whenever a level has been generated.
class ReColour : public NuCore::Utils::BaseBehaviour {
public:
    /// Has every one of these paint again.
    static inline Event<> Recolour;
    static void SendRecolour() { Recolour.Raise(); }

    static void Describe(Fields<ReColour>& fields);

    void Colour();

private:
    void OnCreate() override;
    void OnStart() override { Colour(); }
    void PaintWater(const std::shared_ptr<Material>& water);
    void PaintTerrain(Color colour);

    PaletteLocation m_location = PaletteLocation::TERRAIN;
    std::vector<Handle<SpriteRenderer>> m_sprites;
    std::vector<Handle<Image>> m_images;
    std::vector<Handle<Camera>> m_camera;
    std::vector<Handle<Text>> m_text;
    /// Painted through their shared material, and so is everything else that uses it.
    std::vector<Handle<MeshRenderer>> m_skinnedMeshRenderers;
    std::vector<Handle<MeshRenderer>> m_terrains;
    /// Painted through a material of their own.
    std::vector<Handle<MeshRenderer>> m_meshRenderers;
};
