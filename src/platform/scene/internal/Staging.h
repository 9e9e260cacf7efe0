#pragma once

#include "platform/scene/SceneObject.h"

/// Builds trees of objects without running any callback, so that each component is created with its fields set and
/// its relatives in place. Trees that were neither released nor kept, because building threw, are destroyed.
class Staging {
public:
    Staging() = default;
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging();

    /// Starts a tree. Objects created under it are staged with it.
    SceneObject& Begin(Handle<SceneObject> parent = {});
    const std::vector<Handle<SceneObject>>& Roots() const { return m_roots; }
    /// Activates all the trees together and runs their callbacks.
    void Release();
    /// Leaves the trees inactive for good, outside every scene.
    void Keep();

private:
    std::vector<Handle<SceneObject>> m_roots;
};
