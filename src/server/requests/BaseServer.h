#pragma once

#include "platform/scene/Handle.h"
#include "server/requests/BaseOptions.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace NuServer {

/// The base of the wrappers through which features talk to the back end. A wrapper may be dropped as soon as it has
/// asked: the answer goes to its delegate, which is a component or another `Tracked` object, if that still lives.
class BaseServer {
public:
    /// The wrapper's full class name and a number that no other wrapper has.
    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    /// Has no effect: a request that is queued runs to its end.
    void CancelRequests() {}

protected:
    /// `wrapper` is the derived class.
    explicit BaseServer(const std::type_info& wrapper);

    /// Plain options in this wrapper's group, with that cache lifetime in milliseconds.
    BaseOptions GroupOptions(int cacheTimeOut) const;

    /// A callback for the queue that calls `call(delegate, argument)` if the delegate still lives.
    template <class Delegate, class Call>
    static auto Forward(Handle<Delegate> delegate, Call call) {
        return [delegate, call](const auto& argument) {
            if (!delegate)
                return;
            if constexpr (std::is_invocable_v<Call, Delegate&>)
                std::invoke(call, *delegate); // a failure that does not ask why
            else
                std::invoke(call, *delegate, argument);
        };
    }

private:
    std::string m_requestGroupId;
};

} // namespace NuServer
