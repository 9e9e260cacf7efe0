#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Tells whether one particular `Tracked` object still lives. The default belongs to none.
class Lifetime {
public:
    bool IsAlive() const { return m_counter && *m_counter == m_generation; }

private:
    friend class Tracked;
    std::uint32_t* m_counter = nullptr;
    std::uint32_t m_generation = 0;
};

/// The base of whatever a `Handle` can refer to: scene objects, components, and any plain object that hands out
/// callbacks and may die before they run. A copy is a new object. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

    Lifetime GetLifetime() const { return m_lifetime; }
    bool IsDestroyed() const { return !m_lifetime.IsAlive(); }

protected:
    /// Empties every handle ahead of the destructor.
    void Expire();

private:
    Lifetime m_lifetime;
};

struct EmptyHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. It owns nothing. `T` may be only declared where a
/// handle is stored, and may be an interface that a `Tracked` object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : m_target(target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            if (target)
                m_lifetime = target->GetLifetime();
        } else if (target) {
            m_lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
        }
    }
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : m_target(other.Get()), m_lifetime(other.GetLifetime()) {}

    /// The target, or no pointer. The pointer is good until the end of the frame.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_lifetime.IsAlive(); }
    /// Throws `EmptyHandleError` when empty.
    T* operator->() const {
        if (!m_lifetime.IsAlive())
            ThrowEmptyHandle(typeid(T*));
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Handle<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }
    Lifetime GetLifetime() const { return m_lifetime; }

    /// All empty handles are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed: `Guard(this, [this] { Refresh(); })`.
template <class Callback>
auto Guard(const Tracked* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (lifetime.IsAlive())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
