/*
 * Keeps one process-wide list of enabled renderers and walks it to fill a draw list. OnEnable and
 * OnDisable maintain that list, with m_slot as each renderer's index into it, while the material
 * methods decide when a shared material becomes a private copy.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Fields.h"

namespace {

/// In the order they were switched on, which is the order in which see-through quads overlap. One that is
/// switched off leaves a hole, to be closed later with the others.
struct Shown {
    std::vector<Renderer*> renderers;
    std::size_t holes = 0;
};

Shown& AllShown() {
    static auto& s_shown = *new Shown;
    return s_shown;
}

} // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::m_material).Add("color", &Renderer::m_color);
}

void Renderer::SubmitAll(DrawList& list) {
    for (const Renderer* renderer : AllShown().renderers)
        if (renderer)
            renderer->Protect([&] { renderer->Submit(list); });
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
    return m_material ? m_material : OwnMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (material == m_material)
        return;
    m_material = std::move(material);
    m_ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // Copies on the first call only; later calls return the same copy until another material is
    // set. With no material, Look() supplies a plain one to copy.
    if (!std::exchange(m_ownsMaterial, true))
        m_material = std::make_shared<Material>(Look());
    return m_material;
}

const Material& Renderer::Look() const {
    static const Material s_plain;
    return m_material ? *m_material : s_plain;
}

void Renderer::OnEnable() {
    m_slot = AllShown().renderers.size();
    AllShown().renderers.push_back(this);
}

void Renderer::OnDisable() {
    Shown& shown = AllShown();
    shown.renderers[m_slot] = nullptr;
    // Closes the holes once they fill half the list: of 5 slots, two holes (4 < 5) stay and the
    // third triggers it. The slots must then be renumbered, as the survivors have moved.
    if (++shown.holes * 2 < shown.renderers.size())
        return;
    std::erase(shown.renderers, nullptr);
    shown.holes = 0;
    for (std::size_t slot = 0; slot < shown.renderers.size(); ++slot)
        shown.renderers[slot]->m_slot = slot;
}
