/*
 * Drives the component callbacks of a frame from three lists of raw pointers, one for each kind of
 * tick. Enlist adds to the lists at any time, even during a pass, but only EndFrame removes from
 * them. Destruction goes in two stages: what is due is destroyed and buried in the graveyard, and
 * its memory is freed at the end of EndFrame.
 */
#include "platform/scene/internal/World.h"

#include "platform/scene/Time.h"
#include "platform/scene/internal/RunningRoutine.h"

#include <algorithm>

World& World::Get() {
    // Never destroyed: what lives when the program ends gets the quit notice, not a tear-down in no set order.
    static auto* s_world = new World;
    return *s_world;
}

void World::RunStarts() {
    // The list is swapped out before it is walked, since OnStart may enlist more components; the
    // loop then takes those as another batch.
    while (!m_starting.empty()) {
        for (const Handle<Component>& handle : std::exchange(m_starting, {})) {
            Component* component = handle.Get();
            if (!component || !component->m_live || (component->m_unusedTicks & Component::START))
                continue;
            // For START the bit means "already started". It is set before the call, so OnStart is
            // not repeated even if it fails.
            component->m_unusedTicks |= Component::START;
            component->Protect([component] { component->OnStart(); });
        }
    }
}

void World::RunPhysicsStep() {
    Run(m_physicsStep);
}

void World::RunFrame() {
    Run(m_frame);
}

void World::RunLateFrame() {
    Run(m_lateFrame);
}

void World::EndFrame() {
    // Destroying one object may doom others, so this repeats until a round buries nothing.
    while (DestroyDue()) {
    }
    RunningRoutine::FreeEnded();
    for (TickList* list : {&m_physicsStep, &m_frame, &m_lateFrame}) {
        // The lists must let go of dead components before the graveyard is freed, or they would
        // keep dangling pointers.
        std::erase_if(list->components, [tick = list->tick](Component* component) {
            const bool idle = !component->m_live || (component->m_unusedTicks & tick);
            if (idle)
                component->m_listedTicks &= ~tick;
            return idle;
        });
    }
    // The member is already empty when the destructors run, so one that buries something more does
    // not disturb the vector being freed.
    const auto dead = std::exchange(m_graveyard, {});
}

void World::SendPause(bool paused) {
    Send([paused](Component& component) { component.OnPause(paused); });
}

void World::SendQuit() {
    Send([](Component& component) { component.OnQuit(); });
}

void World::Refresh(const std::vector<Component*>& components) {
    for (Component* component : components)
        component->Refresh();
}

void World::Send(const std::function<void(Component&)>& notice) {
    std::vector<Handle<Component>> listeners = SceneObject::FindAll<Component>();
    std::stable_partition(listeners.begin(), listeners.end(), [](auto& each) { return !each->HearsLifeCycleLast(); });
    // Checked again for each listener, because an earlier notice may have destroyed a later one.
    for (const Handle<Component>& listener : listeners)
        if (listener && listener->m_stage == Component::Stage::Created)
            listener->Protect([&] { notice(*listener); });
}

void World::Enlist(Component& component) {
    if (!(component.m_unusedTicks & Component::START))
        m_starting.emplace_back(component);
    for (TickList* list : {&m_physicsStep, &m_frame, &m_lateFrame}) {
        // A tick already listed is not added twice, and one known to be unused is not added again
        // when the component is enlisted anew.
        if (!((component.m_listedTicks | component.m_unusedTicks) & list->tick)) {
            component.m_listedTicks |= list->tick;
            list->components.push_back(&component);
        }
    }
}

void World::Run(TickList& list) {
    RunStarts();
    // Callbacks may enlist components and so reallocate the vector, hence the index; the newcomers
    // wait for the next pass.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component& component = *list.components[i];
        if (component.m_live && (component.m_unusedTicks & Component::START))
            component.Protect([&] { (component.*list.callback)(); });
    }
}

/// True when anything was destroyed, which may have doomed more.
bool World::DestroyDue() {
    const std::size_t buried = m_graveyard.size();
    for (const Handle<Component>& component : std::exchange(m_doomedComponents, {}))
        if (component)
            component->DestroyNow();
    for (const Doomed& doomed : std::exchange(m_doomedObjects, {})) {
        // An object whose time is still ahead goes back on the list and leaves the graveyard as it
        // was, so it does not keep EndFrame looping.
        if (doomed.object && doomed.time > Time::Now())
            m_doomedObjects.push_back(doomed);
        else if (doomed.object)
            doomed.object->DestroyNow();
    }
    return m_graveyard.size() != buried;
}
