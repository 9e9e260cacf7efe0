#pragma once

#include "platform/scene/SceneObject.h"

namespace TransformExtensions {

/// Destroys every child, the last one first.
void DestroyAllChildren(SceneObject& parent);
void DisableAllChildren(SceneObject& parent);
/// Sets the object's layer and, `withChildren`, that of everything below it.
void SetLayer(SceneObject& object, int layerNumber, bool includeInactive, bool withChildren);
void SetLayer(SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren);
std::vector<Handle<SceneObject>> GetFirstLevelChildren(SceneObject& parent, bool includeInactive);

} // namespace TransformExtensions
