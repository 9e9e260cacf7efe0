/*
 * Lends out copies in turn: returned elements join the back of the queue and `Take` serves the
 * front. The queue holds idle elements only, so one on loan is unknown to the pool until it is
 * returned, and `Clear` does not touch it.
 */
#include "gameplay/utilities/Pool.h"

#include "platform/content/Template.h"

namespace NuGameplay {

Pool::Pool(bool dynamicSize, Handle<Component> model, int initialSize, Handle<SceneObject> defaultParent)
    : m_prefab(model), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
    for (int made = 0; made < initialSize; ++made)
        ReturnElement(MakeCopy());
}

// The element must be live and not idle already, or the queue would hold it twice.
void Pool::ReturnElement(Handle<Component> element) {
    element->Object().SetParent(m_defaultParent);
    m_elements.push_back(element);
    element->Object().SetActive(false);
}

void Pool::Clear() {
    for (const Handle<Component>& element : std::exchange(m_elements, {}))
        if (element)
            element->Destroy();
}

Handle<Component> Pool::MakeCopy() const {
    // A copy has its components in the same order.
    const auto originals = m_prefab->Object().GetComponents<Component>();
    const auto place = std::find(originals.begin(), originals.end(), m_prefab) - originals.begin();
    return Instantiate(m_prefab->Object(), m_defaultParent)->GetComponents<Component>().at(place);
}

Handle<Component> Pool::Take() {
    // Idle elements can be destroyed from outside, and an empty handle at the front would look
    // like an exhausted pool.
    std::erase(m_elements, nullptr);
    if (m_elements.empty())
        return m_dynamicSize ? MakeCopy() : nullptr;
    const Handle<Component> oldest = m_elements.front();
    m_elements.pop_front();
    return oldest;
}

} // namespace NuGameplay
