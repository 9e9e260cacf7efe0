#pragma once

#include "platform/scene/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of `owner`, lambdas included.
    void RemoveAll(const void* owner);
    bool HasListeners() const;

protected:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        const void* owner = nullptr;
        MethodId method{};
        std::optional<Lifetime> lifetime;
        std::shared_ptr<void> callback;

        bool IsOrphan() const { return lifetime && !lifetime->IsAlive(); }
    };

    template <class Method>
    static MethodId IdOf(const Method& method) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>)
            std::memcpy(id.data(), &method, sizeof(Method));
        return id;
    }

    void Append(Listener listener);
    void RemoveLast(const void* owner, const MethodId& method);
    /// Passes each living listener's callback to `call`.
    void ForEach(const std::function<void(void*)>& call) const;

private:
    std::vector<Listener> m_listeners;
};

/// A list of listeners, called in the order they were added. A raise works on a snapshot, so a listener added or
/// removed meanwhile counts from the next raise; but a `Tracked` owner that is destroyed is never called again,
/// and need not remove itself. A listener's exception ends the raise and reaches the raiser. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a method of `owner`, or a lambda that lives as long as `owner` does.
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        Listener listener{owner, IdOf(method)};
        if constexpr (std::is_base_of_v<Tracked, Owner>)
            listener.lifetime = owner->GetLifetime();
        if constexpr (std::is_member_function_pointer_v<Method>)
            listener.callback = Store([owner, method](Args... arguments) { (owner->*method)(arguments...); });
        else
            listener.callback = Store(std::move(method));
        Append(std::move(listener));
    }
    void Add(void (*function)(Args...)) { Append({nullptr, IdOf(function), std::nullopt, Store(function)}); }

    /// Removes the last listener that matches, if there is one.
    template <class Method, class = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    void Remove(const void* owner, Method method) {
        RemoveLast(owner, IdOf(method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(nullptr, IdOf(function)); }

    void Raise(Args... arguments) const {
        ForEach([&](void* callback) { (*static_cast<Callback*>(callback))(arguments...); });
    }

private:
    using Callback = std::function<void(Args...)>;

    static std::shared_ptr<void> Store(Callback callback) { return std::make_shared<Callback>(std::move(callback)); }
};
