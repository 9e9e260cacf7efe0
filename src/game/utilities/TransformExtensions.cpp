/*
 * Helpers that act on an object's children. Destroying, disabling and listing take the direct
 * children, while SetLayer calls itself to go further down.
 */
#include "game/utilities/TransformExtensions.h"

#include "core/utils/ListExtensions.h"
#include "platform/scene/Layers.h"

namespace TransformExtensions {

void DestroyAllChildren(SceneObject& parent) {
    // Works on a copy of the list, because the helper clears the vector that it is given.
    std::vector<Handle<SceneObject>> children = parent.Children();
    ListExtensions::DestroyAllAndClear(children);
}

void DisableAllChildren(SceneObject& parent) {
    for (const Handle<SceneObject>& child : parent.Children())
        child->SetActive(false);
}

void SetLayer(SceneObject& object, int layerNumber, bool includeInactive, bool withChildren) {
    object.SetLayer(layerNumber);
    // With includeInactive off, an inactive child is passed over together with everything below
    // it, even active objects. The object passed in first gets the layer whether it is active or
    // not.
    if (withChildren)
        for (const Handle<SceneObject>& child : GetFirstLevelChildren(object, includeInactive))
            SetLayer(*child, layerNumber, includeInactive, true);
}

void SetLayer(SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren) {
    // The name is looked up once here, and the recursion then runs on the number.
    SetLayer(object, Layers::Index(layerName), includeInactive, withChildren);
}

std::vector<Handle<SceneObject>> GetFirstLevelChildren(SceneObject& parent, bool includeInactive) {
    return ListExtensions::NuWhere(
        parent.Children(), [=](const Handle<SceneObject>& child) { return includeInactive || child->IsActiveSelf(); });
}

} // namespace TransformExtensions
