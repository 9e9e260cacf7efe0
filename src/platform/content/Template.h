#pragma once

#include "platform/scene/SceneObject.h"

/// Makes a deep copy of an object and all below it: transforms, components and their authored fields. References
/// within the tree point into the copy. The copy keeps its local transform, and is created inside this call.
/// The handle is empty if it destroyed itself at once.
Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent = {});
/// The same, placed in the world before any callback runs.
Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent = {});

/// A tree of objects in an asset, to make copies of. Authored as its resource name; read on first use.
class Template {
public:
    Template() = default;
    explicit Template(std::string resource) : m_resource(std::move(resource)) {}

    /// False when it names nothing, or a resource that is not there.
    explicit operator bool() const;
    const std::string& Name() const { return m_resource; }
    bool operator==(const Template&) const = default;

    /// The inactive master copy, to read authored values from. Throws `AssetError`, as do the calls below.
    const SceneObject& Master() const;
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}) const { return ::Instantiate(Master(), parent); }
    Handle<SceneObject> Instantiate(Vector3 position, Quaternion rotation, Handle<SceneObject> parent = {}) const {
        return ::Instantiate(Master(), position, rotation, parent);
    }

private:
    std::string m_resource;
};
