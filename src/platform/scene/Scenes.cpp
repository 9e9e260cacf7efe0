/*
 * Keeps the loaded scenes and a queue of requested ones. `Load` only adds to the queue;
 * `LoadPending` empties it through `LoadNow`, which builds the objects in a `Staging`, stamps the
 * roots with a new id and then releases them. That id on the roots is what ties objects to a scene
 * when it is replaced or unloaded.
 */
#include "platform/scene/Scenes.h"

#include "platform/content/ObjectLoader.h"
#include "platform/content/TemplateExpansion.h"
#include "platform/device/Log.h"
#include "platform/scene/internal/Staging.h"
#include "platform/scene/internal/World.h"
#include "platform/storage/Resources.h"

#include <algorithm>

namespace {

struct Entry {
    std::string name;
    Scenes::Mode mode = Scenes::Mode::Single;
    // Stays 0 while the load is pending.
    int id = 0;
};

std::vector<Entry> s_loaded;
std::vector<Entry> s_pending;
Entry s_active;
// Raised before use, so loaded scenes count from 1 and no id is used twice. They never meet
// `LASTING_ID`, nor the 0 of objects made before the first single load.
int s_lastId = 0;

std::string ResourceOf(std::string_view name) {
    return "Scenes/" + std::string(name);
}

auto FindByName(std::vector<Entry>& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [key = Resources::Key(name)](const Entry& entry) { return Resources::Key(entry.name) == key; });
}

// A copy as handles, because destroying a root changes the list being walked.
std::vector<Handle<SceneObject>> AllRoots() {
    return {World::Get().Roots().begin(), World::Get().Roots().end()};
}

} // namespace

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists(ResourceOf(name));
}

bool Scenes::HasAtTop(std::string_view name, std::string_view componentType) {
    if (!Exists(name))
        return false;
    try {
        const Json scene = Resources::ReadJson(ResourceOf(name));
        return std::ranges::any_of(scene["objects"].AsList(), [&](const Json& object) {
            // Expanded first, because a component may come from a template and not be written in
            // the object itself.
            const JsonTable expanded = ExpandTemplates(object.AsTable());
            const Json& components = expanded.Get("components");
            return components.IsTable() && components.AsTable().Contains(componentType);
        });
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindByName(s_loaded, name) != s_loaded.end();
}

std::string Scenes::ActiveName() {
    return s_active.name;
}

bool Scenes::Load(std::string_view name, Mode mode) {
    if (!Exists(name))
        return false;
    s_pending.push_back({std::string(name), mode});
    return true;
}

void Scenes::LoadNow(std::string_view name, Mode mode) {
    Staging staging;
    // Built before anything else changes: if it throws, the loaded scenes and their objects stay
    // as they were.
    ObjectLoader::BuildScene(ResourceOf(name), staging);
    const Entry scene{std::string(name), mode, ++s_lastId};
    for (const Handle<SceneObject>& root : staging.Roots())
        root->m_scene = scene.id;
    if (mode == Mode::Single) {
        s_loaded.clear();
        s_active = scene;
        // The handle is tested because destroying one root may run callbacks that destroy another.
        // Roots with id 0 go too.
        for (const Handle<SceneObject>& root : AllRoots())
            if (root && root->m_scene != LASTING_ID && root->m_scene != scene.id)
                root->DestroyNow();
    }
    s_loaded.push_back(scene);
    // Comes last, so the new objects are released when the old ones are gone and the scene already
    // counts as loaded.
    staging.Release();
}

bool Scenes::Unload(std::string_view name) {
    // A loaded scene takes precedence; a pending load of the same name is cancelled only when none
    // is loaded.
    if (const auto scene = FindByName(s_loaded, name); scene != s_loaded.end()) {
        for (const Handle<SceneObject>& root : AllRoots())
            if (root->m_scene == scene->id)
                root->Destroy();
        s_loaded.erase(scene);
        return true;
    }
    const auto pending = FindByName(s_pending, name);
    if (pending == s_pending.end())
        return false;
    s_pending.erase(pending);
    return true;
}

void Scenes::LoadPending() {
    // The queue is emptied before the loop, so a load requested by a scene's own callbacks waits
    // for the next call.
    for (const Entry& scene : std::exchange(s_pending, {}))
        Log::Catch("loading a scene", [&scene] { LoadNow(scene.name, scene.mode); });
}

int Scenes::ActiveId() {
    return s_active.id;
}
