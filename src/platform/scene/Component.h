#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

class Collider;
struct Collision;
template <class T>
class Fields;

/// A piece of behaviour or data on a scene object. One that assets can carry also declares
/// `static void Describe(Fields<Self>& fields);` and is registered (see `platform/content/Fields.h`).
/// A constructor only sets defaults: `Object()` is not there yet. An exception from a callback is logged with the
/// object's path and counted, and the game goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component, and so its transform.
    SceneObject& Object() const { return *m_object; }

    template <class T>
    Handle<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

    bool IsEnabled() const { return m_enabled; }
    /// A disabled component gets no start, step or frame callback; its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and past `OnCreate`.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Removes this component, not its object, at the end of the frame. May be called twice.
    void Destroy();
    /// The same at once; the memory still lasts until the end of the frame.
    void DestroyNow();

    /// Runs the routine to its first wait. It dies when this component is destroyed or its object deactivated.
    /// On an inactive object nothing runs, and the handle reads as not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs code on this component's behalf, treating an exception as one from a callback. False when it threw.
    template <class Call>
    bool Protect(Call&& call) const {
        try {
            call();
            return true;
        } catch (...) {
            ReportException();
            return false;
        }
    }

    // Notices from the engine. They reach every created component of an active object, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// True for the component that saves what the others did on hearing a pause or the quit.
    virtual bool HearsLifeCycleLast() const { return false; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    /// Once, inside the call that adds, instantiates or first activates it, with its authored fields set and all its
    /// relatives findable. Objects go in tree order, parents first; a later one has not had its own `OnCreate` yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step or frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to this component and its relatives still work here.
    virtual void OnDestroy() {}

    /// Asks for `OnMoved`.
    void WatchMoves();
    /// The object's world transform or layer is out of date. Comes once until the transform is read again;
    /// take a note here and read it later.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class World;

    // Override these freely. They are private because reaching one of these bodies is how the engine learns
    // that a component has no use for the call.
    virtual void OnPhysicsStep() { m_unusedTicks |= PHYSICS_STEP; }
    virtual void OnFrame() { m_unusedTicks |= FRAME; }
    virtual void OnLateFrame() { m_unusedTicks |= LATE_FRAME; }

    enum Tick : std::uint8_t { START = 1, PHYSICS_STEP = 2, FRAME = 4, LATE_FRAME = 8 };
    enum class Stage : std::uint8_t { New, Creating, Created };

    /// Makes the callbacks that a change of the enabled, active or dying state calls for.
    void Refresh();
    void CallOnDestroy();
    void ReportException() const;

    SceneObject* m_object = nullptr;
    Stage m_stage = Stage::New;
    std::uint8_t m_unusedTicks = 0;
    std::uint8_t m_listedTicks = 0;
    bool m_enabled = true;
    bool m_live = false;
    bool m_dying = false;
    bool m_hasRoutines = false;
};
