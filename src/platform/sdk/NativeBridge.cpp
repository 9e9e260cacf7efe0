/*
 * Answers calls to named Java classes from a fixed table of lambdas, and carries messages the
 * other way to listeners in the game. A call is checked against the table, recorded and answered
 * at once. A message is queued with StandIn::AnswerLater and finds its listener only on delivery,
 * so Start can send notices before anyone listens.
 */
#include "platform/sdk/NativeBridge.h"

#include "platform/device/Locale.h"
#include "platform/device/Log.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/Permissions.h"
#include "platform/sdk/StandIn.h"

#include <stdexcept>

namespace {

using Methods = std::map<std::string, NativeValue (*)(const NativeArguments&)>;

/// The desktop's answers in place of the maker's plugins. It has a keyboard for each of the player's languages.
const std::map<std::string, Methods> CLASSES = {
    {"com.nuvoraplugins.apploudspeaker.Broadcast",
     {
         {"Start",
          [](const NativeArguments&) -> NativeValue {
              // Both notices are queued with the same delay and delivered in this order: launch
              // first, then the push token.
              NativeMessages::Send(NativeMessages::BROADCAST_RECEIVER,
                                   "_BroadcastUIApplicationDidFinishLaunchingNotification");
              // A launched app registers with the push service, which answers with this install's token.
              NativeMessages::Send(NativeMessages::BROADCAST_RECEIVER,
                                   "_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification",
                                   Notifications::RegisterForPush());
              // The empty value stands for a void method; asking for a bool, int or string through
              // the typed CallStatic would throw std::bad_variant_access.
              return {};
          }},
     }},
    {"com.nuvoraplugins.devicesettings.DeviceLocation",
     {
         {"GetLanguageCode", [](const NativeArguments&) -> NativeValue { return Locale::LanguageTags().front(); }},
         {"GetCountry", [](const NativeArguments&) -> NativeValue { return Locale::Region(); }},
         {"GetNumKeyboards",
          [](const NativeArguments&) -> NativeValue { return static_cast<int>(Locale::LanguageTags().size()); }},
         {"GetKeyboardLanguage",
          [](const NativeArguments& arguments) -> NativeValue {
              // Valid indexes run from 0 to GetNumKeyboards - 1. With two languages, 2 throws
              // std::out_of_range, and so does -1, which the cast turns into a huge number.
              return Locale::LanguageTags().at(static_cast<size_t>(std::get<int>(arguments.at(0))));
          }},
         {"CheckWriteExternalPermission",
          [](const NativeArguments&) -> NativeValue {
              return Permissions::IsGranted(Permissions::WRITE_EXTERNAL_STORAGE);
          }},
         {"RequestWriteExternalStoragePermission",
          [](const NativeArguments&) -> NativeValue {
              // Only queues the grant, so CheckWriteExternalPermission still says false right
              // after a first request.
              Permissions::Request(Permissions::WRITE_EXTERNAL_STORAGE);
              return {};
          }},
     }},
};

// Listeners by object name, then by operation name.
std::map<std::string, NativeMessages::Operations> s_listeners;

// Writes an argument for the record: an empty value as null, a bool as true or false.
struct ValueText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

NativeClass::NativeClass(std::string name) : m_name(std::move(name)) {
    // Refused here, so that CallStatic can look the class up without a check of its own.
    if (!CLASSES.contains(m_name))
        throw std::runtime_error(fmt::format("No native class {}", m_name));
}

NativeValue NativeClass::CallStatic(const std::string& method, const NativeArguments& arguments) const {
    const Methods& methods = CLASSES.at(m_name);
    const auto found = methods.find(method);
    // An unknown method throws before anything is recorded.
    if (found == methods.end())
        throw std::runtime_error(fmt::format("No native method {}.{}", m_name, method));

    std::vector<std::string> texts;
    // The arguments 2 and "en" are recorded as "2, en", without quotes or types.
    for (const NativeValue& argument : arguments)
        texts.push_back(std::visit(ValueText{}, argument));
    StandIn::Record(m_name, method, fmt::format("{}", fmt::join(texts, ", ")));
    return found->second(arguments);
}

void NativeMessages::Listen(const std::string& objectName, Operations operations) {
    // Replaces the object's whole set, so operations from an earlier call are gone unless they are
    // given again.
    s_listeners[objectName] = std::move(operations);
}

void NativeMessages::Send(const std::string& objectName, const std::string& operation, const std::string& argument) {
    // Captures copies, because the caller's strings may be gone by the time the message is
    // delivered.
    StandIn::AnswerLater([=] {
        // The receiver is copied, so it may itself call Listen and replace the entry it came from.
        // An unknown name yields an empty function, which leads to the warning.
        const auto receiver = s_listeners[objectName][operation];
        if (receiver)
            receiver(argument);
        else
            Log::Warning("Nobody takes the native message {} for {}", operation, objectName);
    });
}
