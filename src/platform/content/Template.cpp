/*
 * Makes deep copies of object trees and keeps one master tree for each template resource. `Copier`
 * first recreates the objects and components and records each original with its copy, then copies
 * the authored fields and redirects their references with that record. The copying happens in a
 * `Staging`, which is released only after the copy has been placed. `Template::Master` builds its
 * tree with `ObjectLoader` on first use and hands it out for later copies.
 */
#include "platform/content/Template.h"

#include "platform/content/ComponentTypes.h"
#include "platform/content/ObjectLoader.h"
#include "platform/scene/internal/Staging.h"

#include <unordered_map>

namespace {

class Copier {
public:
    void Copy(const SceneObject& original, SceneObject& copy) {
        m_top = &copy;
        CopyTree(original, copy);
        // Fields wait until the whole tree exists. If they were copied along the way, a reference
        // to a child not yet made would be missing from `m_copies` and would stay on the original.
        for (const auto& [type, from, to] : m_components)
            type->fields().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), m_copies);
    }

private:
    struct Pair {
        const ComponentType* type;
        const Component* from;
        Component* to;
    };

    void CopyTree(const SceneObject& original, SceneObject& copy) {
        m_copies[&original] = &copy;
        copy.SetName(original.Name());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const Handle<Component>& component : original.GetComponents<Component>()) {
            // Looks up the component's actual class, and throws if that class is not registered.
            const ComponentType& type = ComponentTypes::Of(*component);
            Component& added = copy.Attach(type.create());
            added.SetEnabled(component->IsEnabled());
            m_copies[component.Get()] = &added;
            m_components.push_back({&type, component.Get(), &added});
        }
        // The copy may be going under the very tree that it is made from.
        for (const Handle<SceneObject>& child : original.Children())
            if (child.Get() != m_top)
                CopyTree(*child, *SceneObject::Create({}, copy));
    }

    // Set before the walk starts, because the new top object may already be among the children
    // that `CopyTree` visits.
    const SceneObject* m_top = nullptr;
    CopyMap m_copies;
    std::vector<Pair> m_components;
};

Handle<SceneObject> Copy(const SceneObject& original, Handle<SceneObject> parent,
                         const std::function<void(SceneObject&)>& place) {
    Staging staging;
    SceneObject& copy = staging.Begin(parent);
    Copier().Copy(original, copy);
    // Placing comes before `Release`, so that no callback sees the copy at the transform taken
    // over from the original.
    place(copy);
    staging.Release();
    return copy;
}

} // namespace

Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent) {
    return Copy(original, parent, [](SceneObject&) {});
}

Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent) {
    // Sets the world transform over the local one just copied, so the result does not depend on
    // where the parent stands.
    return Copy(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Template::operator bool() const {
    // Checks only that the resource exists. One whose content cannot be read still gives true, and
    // the error comes from `Master`.
    return Resources::Exists(m_resource);
}

const SceneObject& Template::Master() const {
    static std::unordered_map<std::string, Handle<SceneObject>> s_masters;
    // The map is shared by all `Template` values, so equal keys share one master. The reference
    // stays valid even if further entries are added during the build, since `std::unordered_map`
    // does not move its elements.
    Handle<SceneObject>& master = s_masters[Resources::Key(m_resource)];
    // The handle is empty on first use. If the build throws it stays empty, and the next call
    // tries again.
    if (!master) {
        Staging staging;
        ObjectLoader::BuildTemplate(m_resource, staging);
        master = staging.Roots().front();
        // `Keep` takes the place of the `Release` that copies get, as the master is to stay
        // inactive and only serve as a source.
        staging.Keep();
    }
    return *master;
}
