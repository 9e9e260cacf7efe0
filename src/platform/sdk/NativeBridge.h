#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// What crosses the bridge to native code.
using NativeValue = std::variant<std::monostate, bool, int, std::string>;
using NativeArguments = std::vector<NativeValue>;

/// A Java class of the device, reached by name. Each call is recorded under the stand-in service of that name.
/// An unknown class or member throws `std::runtime_error`.
class NativeClass {
public:
    explicit NativeClass(std::string name);

    NativeValue CallStatic(const std::string& method, const NativeArguments& arguments = {}) const;

    /// Calls a method whose answer must be a `T`.
    template <typename T>
    T CallStatic(const std::string& method, const NativeArguments& arguments = {}) const {
        return std::get<T>(CallStatic(method, arguments));
    }

private:
    std::string m_name;
};

/// Messages from native code to the game, addressed to a scene object and an operation by name.
namespace NativeMessages {

using Operations = std::map<std::string, std::function<void(const std::string& argument)>>;

/// The scene object to which the app-lifecycle broadcaster sends the system's notices.
constexpr const char* BROADCAST_RECEIVER = "AppDelegateLoudspeaker";

/// Says which operations the scene object of that name offers.
void Listen(const std::string& objectName, Operations operations);

/// The native side's call. It arrives on a later frame; one that nobody takes is logged.
void Send(const std::string& objectName, const std::string& operation, const std::string& argument = "");

} // namespace NativeMessages
