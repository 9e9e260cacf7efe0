/*
 * Connects named native messages to static events. On creation, the component registers one
 * handler per message name under its object's name. Once the game calls for it, the ready event is
 * raised and the native broadcaster is started. Each handler only raises its event, so the
 * reactions belong to the subscribers.
 */
#include "core/platform/AppDelegateLoudspeaker.h"

#include "platform/scene/SceneObject.h"
#include "platform/sdk/NativeBridge.h"

namespace NuCore::Utils {

namespace {

// Chosen by the event's type for events without an argument; the message text is dropped. The
// handler keeps a reference, which stays valid because the events are static members.
auto Raising(Event<>& event) {
    return [&event](const std::string&) { event.Raise(); };
}

// Passes the message text on unchanged as the event's argument.
auto Raising(Event<const std::string&>& event) {
    return [&event](const std::string& argument) { event.Raise(argument); };
}

} // namespace

void AppDelegateLoudspeaker::OnCreate() {
    // The keys are the names by which messages arrive, so they have to match the native side
    // letter for letter.
    const NativeMessages::Operations receivers = {
        {"_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification",
         Raising(RegisteredForRemoteNotifications)},
        {"_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification",
         Raising(FailedToRegisterForRemoteNotifications)},
        {"_BroadcastUIApplicationDidReceiveRemoteNotificationNotification", Raising(ReceivedRemoteNotification)},
        {"_BroadcastUIApplicationDidReceiveLocalNotificationNotification", Raising(ReceivedLocalNotification)},
        {"_BroadcastUIApplicationDidOpenURL", Raising(OpenURL)},
        {"_BroadcastUIApplicationDidReceiveMemoryWarningNotification", Raising(ReceivedMemoryWarning)},
        {"_BroadcastUIApplicationSignificantTimeChangeNotification", Raising(SignificantTimeChange)},
        {"_BroadcastUIApplicationWillChangeStatusBarFrameNotification", Raising(WillChangeStatusBarFrame)},
        {"_BroadcastUIApplicationWillChangeStatusBarOrientationNotification", Raising(WillChangeStatusBarOrientation)},
        {"_BroadcastUIApplicationDidFinishLaunchingNotification", Raising(ApplicationDidFinishLaunching)},
        {"_BroadcastUIApplicationDidBecomeActiveNotification", Raising(ApplicationDidBecomeActive)},
        {"_BroadcastUIApplicationWillResignActiveNotification", Raising(ApplicationWillResignActive)},
        {"_BroadcastUIApplicationWillTerminateNotification", Raising(ApplicationWillTerminate)},
    };
    // Uses the name that the object has at this moment, so it must already be the one that the
    // native side addresses.
    NativeMessages::Listen(Object().Name(), receivers);
}

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Raised before the native start so that modules can subscribe in response and not miss the
    // first messages.
    SendReadyToRecieveMessagesEvent();
    NativeClass("com.nuvoraplugins.apploudspeaker.Broadcast").CallStatic("Start");
}

} // namespace NuCore::Utils
