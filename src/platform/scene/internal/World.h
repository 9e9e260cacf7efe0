#pragma once

#include "platform/scene/SceneObject.h"

/// Every scene object there is, and the callback phases of a frame. For the engine; game code has no need of it.
class World {
public:
    static World& Get();

    /// Each phase first starts the components that are due, also those that another start makes.
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    /// Destroys what is due, and frees what was destroyed during the frame.
    void EndFrame();

    /// Tells every created component of an active object; those that ask for it hear last.
    void SendPause(bool paused);
    void SendQuit();

    std::vector<SceneObject*>& Roots() { return m_roots; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Staging;

    struct TickList {
        Component::Tick tick;
        void (Component::*callback)();
        std::vector<Component*> components;
    };
    struct Doomed {
        Handle<SceneObject> object;
        double time = 0;
    };

    static void Refresh(const std::vector<Component*>& components);
    static void Send(const std::function<void(Component&)>& notice);
    void Enlist(Component& component);
    void Run(TickList& list);
    bool DestroyDue();
    void DestroyLater(SceneObject& object, double time) { m_doomedObjects.push_back({object, time}); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }
    void Bury(std::unique_ptr<Tracked> dead) { m_graveyard.push_back(std::move(dead)); }

    std::vector<SceneObject*> m_roots;
    std::vector<Handle<Component>> m_starting;
    TickList m_physicsStep{Component::PHYSICS_STEP, &Component::OnPhysicsStep};
    TickList m_frame{Component::FRAME, &Component::OnFrame};
    TickList m_lateFrame{Component::LATE_FRAME, &Component::OnLateFrame};
    std::vector<Doomed> m_doomedObjects;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Tracked>> m_graveyard;
};
