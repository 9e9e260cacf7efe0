#pragma once

#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Component;

/// A named node of the scene tree, with a transform and components. The engine owns it; keep it by `Handle`.
/// A reference or pointer is good until the end of the frame.
class SceneObject final : public Transform {
public:
    /// A new active object, at its parent's origin, or at the top of the active scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the tree down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// 0..31; see `Layers`.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Active itself, under active ancestors.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Handle<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root();
    /// Makes this the last child of `parent`, or a top object. Either the world or the local transform is kept.
    void SetParent(Handle<SceneObject> parent, bool keepWorldTransform = true);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> Children() const { return {m_children.begin(), m_children.end()}; }
    int SiblingIndex() const;
    /// Moves this among its parent's children; the index is clamped.
    void SetSiblingIndex(int index);
    /// Follows a path of names such as "Body/Head", active or not; ".." is the parent and "." this object.
    Handle<SceneObject> Find(std::string_view path);

    /// On an active object the component's `OnCreate` and `OnEnable` run inside this call.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        const Handle<T> handle = component.get();
        Attach(component.release());
        return handle;
    }
    /// Takes ownership of a new component.
    Component& Attach(Component* component);

    /// The searches find components of class `T`, derived from it, or implementing the interface `T`.
    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        return found;
    }
    /// Searches this object, then its ancestors, nearest first.
    template <class T>
    Handle<T> GetComponentInParent() const {
        const Handle<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }
    /// Searches this object, then those below it in tree order. Children that are switched off are passed over,
    /// with all below them, unless asked for.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Matching<T>(ComponentsInChildren(includeInactive));
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Handle<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Handle<T>() : found.front();
    }

    /// Searches the active objects of every scene. Slow: do it once, not every frame.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        return Matching<T>(ActiveComponents());
    }
    template <class T>
    static Handle<T> FindFirst() {
        const std::vector<Handle<T>> found = FindAll<T>();
        return found.empty() ? Handle<T>() : found.front();
    }
    /// The first active object with that name, or that tag, in any scene.
    static Handle<SceneObject> FindNamed(std::string_view name);
    static Handle<SceneObject> FindTagged(std::string_view tag);

    /// Passes each created component to `notice` while this object is active, as a protected callback.
    void Notify(const std::function<void(Component&)>& notice);

    /// Lets a top object outlive its scene. A child lasts as long as its top object does.
    void KeepAcrossLoads();
    /// Destroys this object and all below it at the end of the frame. May be called twice.
    void Destroy();
    /// The same once that much game time has passed.
    void DestroyAfter(float seconds);
    /// The same at once; the memory still lasts until the end of the frame.
    void DestroyNow();

private:
    friend class Component;
    friend class Scenes;
    friend class Staging;

    explicit SceneObject(std::string name);

    template <class T, class Base>
    static std::vector<Handle<T>> Matching(const std::vector<Base*>& components) {
        std::vector<Handle<T>> found;
        for (Base* component : components)
            if (T* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        return found;
    }
    static std::vector<Component*> ActiveComponents();
    static Handle<SceneObject> FindActive(const std::function<bool(const SceneObject&)>& matches);
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    void Visit(bool includeInactive, const std::function<void(SceneObject&)>& visit);

    void NotifyMoved() override;
    std::vector<SceneObject*>& Siblings() const;
    std::unique_ptr<Component> Release(Component& component);
    /// Brings the active flags of this tree up to date and lists the components that it concerns.
    void UpdateActivity(std::vector<Component*>& concerned);
    void RefreshActivity();

    std::string m_name;
    std::string m_tag;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    /// Of a top object: the scene that it is unloaded with.
    int m_scene = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    /// Counts as inactive while it is being built, and for good as a template's master copy.
    bool m_staged = false;
    bool m_dying = false;
};

// The searches need the whole of `Component`, which in turn needs this class.
#include "platform/scene/Component.h"
