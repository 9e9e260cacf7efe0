#pragma once

#include "platform/scene/SceneObject.h"

namespace GameObjectExtensions {

/// The object's own `T`, or else that of its nearest ancestor that has one.
template <class T>
Handle<T> GetComponentInSelfOrFirstParent(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

} // namespace GameObjectExtensions
