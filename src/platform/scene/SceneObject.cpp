/*
 * Keeps the scene tree: top objects stand in the list of `World`, others in their parent's
 * children, and `Siblings` picks the list from `m_parent`. Changes of activity, parent or life end
 * in `RefreshActivity`, which settles the flags of a whole tree before `World::Refresh` gets the
 * components concerned. Destruction marks the tree as dying, deactivates it, calls `OnDestroy`,
 * and then hands the memory to `World`.
 */
#include "platform/scene/SceneObject.h"

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/internal/World.h"

#include <algorithm>

SceneObject::SceneObject(std::string name) : m_name(std::move(name)), m_scene(Scenes::ActiveId()) {}

SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    // The tree owns it from here, until `DestroyNow` buries it.
    auto* object = new SceneObject(std::move(name));
    object->m_parent = parent.Get();
    object->Siblings().push_back(object);
    // Set directly, without `RefreshActivity`, because a new object has no components or children
    // to concern.
    object->m_activeInHierarchy = !parent || parent->m_activeInHierarchy;
    return object;
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT)
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    m_layer = layer;
    if (m_watched)
        NotifyMoved();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActivity();
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldTransform) {
    if (m_dying)
        return;
    // A cycle would make `Root` and `Path` recurse without end.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put under itself");
    // Read before the move, because these values are worked out through the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // Only the scene of a top object counts, so a child takes over its root's before the link is
    // cut. Moved to the top later, it is still unloaded with the right scene, or kept if its root
    // was.
    m_scene = Root().m_scene;
    // `Siblings` follows `m_parent`, so the erase must come before the new parent is set and the
    // insertion after it.
    std::erase(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);
    Invalidate();
    // The values remembered from before the step are relative to the old parent, so blending from
    // them would draw a false path.
    SkipInterpolation();
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, `WorldScale` gives what the ancestors contribute. A former
        // world scale of 6 under an inherited 2 then becomes a local 3.
        SetLocalScale(Vector3::ONE);
        const Vector3 inherited = WorldScale();
        SetLocalScale({scale.x / inherited.x, scale.y / inherited.y, scale.z / inherited.z});
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The size is read after the erase, so the highest index means the end: of four siblings three
    // remain, and index 9 becomes 3. An object missing from the list is not inserted.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Takes one name up to the first slash and leaves the rest to the object found: "Body/Head" looks
// for "Body" here, then for "Head" there. Among children of the same name the first is followed,
// and the others are not tried if the rest of the path fails.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = name == "." ? this : (name == ".." ? m_parent : nullptr);
    for (std::size_t i = 0; !next && i < m_children.size(); ++i)
        if (m_children[i]->m_name == name)
            next = m_children[i];
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& SceneObject::Attach(Component* component) {
    m_components.emplace_back(component);
    // The owner must be known before `Refresh`, which may run the component's first callbacks.
    component->m_object = this;
    if (IsDestroyed())
        component->Expire();
    component->Refresh();
    return *component;
}

Handle<SceneObject> SceneObject::FindNamed(std::string_view name) {
    return FindActive([name](const SceneObject& object) { return object.m_name == name; });
}

Handle<SceneObject> SceneObject::FindTagged(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.m_tag == tag; });
}

void SceneObject::Notify(const std::function<void(Component&)>& notice) {
    // A notice may remove components; those removed stay in memory until the end of the frame.
    std::vector<Component*> snapshot;
    snapshot.reserve(m_components.size());
    for (const auto& component : m_components)
        snapshot.push_back(component.get());
    // The conditions are checked anew for each component, since an earlier notice may have
    // switched the object off or removed a later component.
    for (Component* component : snapshot)
        if (m_activeInHierarchy && component->m_stage == Component::Stage::Created && !component->m_dying)
            component->Protect([&] { notice(*component); });
}

// Loads compare the scenes of top objects alone, so on a child this has no effect, and `SetParent`
// overwrites it with the root's scene.
void SceneObject::KeepAcrossLoads() {
    m_scene = Scenes::LASTING_ID;
}

void SceneObject::Destroy() {
    // The second argument is a point on the game clock, as in `DestroyAfter`; 0 has already come.
    World::Get().DestroyLater(*this, 0);
}

void SceneObject::DestroyAfter(float seconds) {
    World::Get().DestroyLater(*this, Time::Now() + seconds);
}

void SceneObject::DestroyNow() {
    if (m_dying)
        return;
    std::vector<SceneObject*> tree;
    // The whole tree is marked before any callback runs, so `DestroyNow` or `SetParent` called on
    // one of its objects from a callback returns at once. Objects already dying are left to the
    // call that marked them.
    Visit(true, [&tree](SceneObject& object) {
        if (!std::exchange(object.m_dying, true))
            tree.push_back(&object);
    });
    // With `m_dying` set the tree counts as inactive, so its components are refreshed as such
    // before `OnDestroy`.
    RefreshActivity();
    // Gathered after the refresh, so components added by its callbacks are included. The exchange
    // keeps a component from getting `OnDestroy` twice.
    for (Component* component : ComponentsInChildren(true))
        if (!std::exchange(component->m_dying, true))
            component->CallOnDestroy();
    // Only the top of the tree is unlinked; the objects below keep their links to each other.
    std::erase(Siblings(), this);
    // Children listed in `tree` are dying already, and `DestroyNow` passes over them; only late
    // arrivals are destroyed here.
    for (SceneObject* object : tree) {
        // Whatever the callbacks have put under the tree goes with it.
        for (const Handle<SceneObject>& child : object->Children())
            if (child)
                child->DestroyNow();
        for (const auto& component : object->m_components)
            component->Expire();
        object->Expire();
        World::Get().Bury(std::unique_ptr<SceneObject>(object));
    }
}

std::vector<Component*> SceneObject::ActiveComponents() {
    std::vector<Component*> all;
    for (const SceneObject* root : World::Get().Roots()) {
        // `Visit` does not test the object it starts from, so an inactive root must be left out
        // here.
        if (root->m_activeInHierarchy) {
            const std::vector<Component*> some = root->ComponentsInChildren(false);
            all.insert(all.end(), some.begin(), some.end());
        }
    }
    return all;
}

Handle<SceneObject> SceneObject::FindActive(const std::function<bool(const SceneObject&)>& matches) {
    Handle<SceneObject> found;
    for (SceneObject* root : World::Get().Roots()) {
        root->Visit(false, [&](SceneObject& object) {
            // The walk does not stop at a match, so `!found` is what keeps the first one in tree
            // order.
            if (!found && object.m_activeInHierarchy && matches(object))
                found = object;
        });
    }
    return found;
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    const_cast<SceneObject*>(this)->Visit(includeInactive, [&all](SceneObject& object) {
        for (const auto& component : object.m_components)
            all.push_back(component.get());
    });
    return all;
}

void SceneObject::Visit(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (SceneObject* child : m_children)
        if (includeInactive || child->m_activeSelf)
            child->Visit(includeInactive, visit);
}

void SceneObject::NotifyMoved() {
    for (const auto& component : m_components)
        component->OnMoved();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Get().Roots();
}

// The component must be one of this object's, because the place found is used unchecked. Ownership
// passes to the caller.
std::unique_ptr<Component> SceneObject::Release(Component& component) {
    const auto place = std::find_if(m_components.begin(), m_components.end(),
                                    [&component](const auto& owned) { return owned.get() == &component; });
    std::unique_ptr<Component> released = std::move(*place);
    m_components.erase(place);
    return released;
}

// Goes from the top down, since a child's flag is derived from its parent's. Where the flag stays
// the same, nothing below can change either, and the walk ends. Components of a parent are listed
// before those of its children.
void SceneObject::UpdateActivity(std::vector<Component*>& concerned) {
    const bool active = m_activeSelf && !m_staged && !m_dying && (!m_parent || m_parent->m_activeInHierarchy);
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : m_components)
        concerned.push_back(component.get());
    for (SceneObject* child : m_children)
        child->UpdateActivity(concerned);
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> concerned;
    UpdateActivity(concerned);
    World::Refresh(concerned);
}
