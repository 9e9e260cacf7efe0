/*
 * Drives a component through creation, enabling, disabling and destruction. State changes set a
 * flag and call `Refresh`, which compares the wanted state with `m_live` and makes the callbacks
 * due.
 */
#include "platform/scene/Component.h"

#include "platform/device/Log.h"
#include "platform/scene/TypeName.h"
#include "platform/scene/internal/RunningRoutine.h"
#include "platform/scene/internal/World.h"

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_stage == Stage::Created)
        Refresh();
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::DestroyNow() {
    // Makes a second call harmless, even one from `OnDisable` or `OnDestroy`. With the flag set,
    // `Refresh` stops routines and disables; handles expire only after `OnDestroy`, which may
    // still use them.
    if (std::exchange(m_dying, true))
        return;
    Refresh();
    CallOnDestroy();
    Expire();
    if (!m_object->IsDestroyed())
        World::Get().Bury(m_object->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !m_object->IsActiveInHierarchy())
        return {};
    m_hasRoutines = true;
    return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false))
        RunningRoutine::StopAll(*this);
}

void Component::WatchMoves() {
    m_object->m_watched = true;
}

void Component::Refresh() {
    // Evaluated afresh each time, because `OnCreate` may itself deactivate the object or destroy
    // this component.
    const auto isActive = [this] { return !m_dying && m_object->IsActiveInHierarchy(); };
    if (m_stage == Stage::New && isActive()) {
        m_stage = Stage::Creating;
        Protect([this] { OnCreate(); });
        m_stage = Stage::Created;
    }
    if (!isActive())
        StopAllRoutines();
    const bool live = m_stage == Stage::Created && m_enabled && isActive();
    // Stored before the callback, so a nested `Refresh` from inside `OnEnable` sees the new state
    // and does not repeat it.
    if (std::exchange(m_live, live) == live)
        return;
    if (live)
        World::Get().Enlist(*this);
    Protect([&] { live ? OnEnable() : OnDisable(); });
}

void Component::CallOnDestroy() {
    if (m_stage != Stage::New)
        Protect([this] { OnDestroy(); });
}

void Component::ReportException() const {
    Log::Exception(fmt::format("{} ({})", m_object->Path(), TypeName(typeid(*this))));
}
