#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

struct DrawList;

/// The base of whatever is drawn in the world. It is drawn while it is active and enabled.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// Has every active and enabled renderer add itself to the list.
    static void SubmitAll(DrawList& list);

    /// The material in use, which other renderers may be using too.
    const std::shared_ptr<Material>& SharedMaterial();
    /// None stands for plain white.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The material in use, first swapped for a copy so that changing it affects this renderer alone.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Multiplies the material's colour.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

protected:
    /// Adds what there is to draw, placed by `Object().DrawTransform()`. Must not change the scene.
    virtual void Submit(DrawList& list) const = 0;

    const Material& Look() const;
    /// The material's colour times this renderer's.
    Color DrawColor() const { return Look().color * m_color; }

    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_material;
    Color m_color;
    bool m_ownsMaterial = false;
    std::size_t m_slot = 0;
};
