/*
 * Holds handles to the roots under construction. Release and Keep both empty that list, so the
 * destructor destroys only what neither has taken.
 */
#include "platform/scene/internal/Staging.h"

#include "platform/scene/internal/World.h"

Staging::~Staging() {
    for (const Handle<SceneObject>& root : m_roots)
        if (SceneObject* object = root.Get())
            object->DestroyNow();
}

SceneObject& Staging::Begin(Handle<SceneObject> parent) {
    SceneObject& root = *m_roots.emplace_back(SceneObject::Create({}, parent));
    root.m_staged = true;
    root.m_activeInHierarchy = false;
    return root;
}

void Staging::Release() {
    std::vector<Component*> concerned;
    for (const Handle<SceneObject>& root : std::exchange(m_roots, {})) {
        root->m_staged = false;
        // Every tree's activity is updated before the refresh below, so no component is refreshed
        // while a sibling tree is still staged.
        root->UpdateActivity(concerned);
    }
    World::Refresh(concerned);
}

void Staging::Keep() {
    for (const Handle<SceneObject>& root : std::exchange(m_roots, {}))
        root->KeepAcrossLoads();
}
