#pragma once

#include "platform/scene/Component.h"

#include <deque>

namespace NuGameplay {

/// Keeps copies of one component's object, switched off, for use again.
class Pool {
public:
    /// Makes `initialSize` copies of `model`'s object under `defaultParent`. With `dynamicSize` it makes more on
    /// demand.
    Pool(bool dynamicSize, Handle<Component> model, int initialSize, Handle<SceneObject> defaultParent);

    /// The longest idle element, switched on under `newParent` or else the default one. Empty when there is none to
    /// give, or it is no `T`.
    template <class T>
    Handle<T> GetElement(Handle<SceneObject> newParent = {}, bool worldPositionStays = true) {
        const Handle<T> element = Take().As<T>();
        if (element) {
            element->Object().SetParent(newParent ? newParent : m_defaultParent, worldPositionStays);
            element->Object().SetActive(true);
        }
        return element;
    }
    void ReturnElement(Handle<Component> element);
    /// Destroys the idle components, though not their objects.
    void Clear();

private:
    Handle<Component> MakeCopy() const;
    Handle<Component> Take();

    std::deque<Handle<Component>> m_elements;
    Handle<Component> m_prefab;
    bool m_dynamicSize;
    Handle<SceneObject> m_defaultParent;
};

} // namespace NuGameplay
