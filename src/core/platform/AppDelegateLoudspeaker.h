#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <string>

namespace NuCore::Utils {

/// Turns the messages that the native broadcaster sends to this component's object into events for any module.
class AppDelegateLoudspeaker : public Component {
public:
    static inline Event<const std::string&> RegisteredForRemoteNotifications; ///< With the token.
    static inline Event<> FailedToRegisterForRemoteNotifications;
    static inline Event<const std::string&> ReceivedRemoteNotification; ///< With the payload.
    static inline Event<> ReceivedLocalNotification;
    static inline Event<const std::string&> OpenURL; ///< With the address.
    static inline Event<> ReceivedMemoryWarning;
    static inline Event<> SignificantTimeChange;
    static inline Event<> WillChangeStatusBarFrame;
    static inline Event<> WillChangeStatusBarOrientation;
    static inline Event<> ApplicationDidFinishLaunching;
    static inline Event<> ApplicationDidBecomeActive;
    static inline Event<> ApplicationWillResignActive;
    static inline Event<> ApplicationWillTerminate;
    static inline Event<> ApplicationReadyToRecieveMessages;

    static void SendReadyToRecieveMessagesEvent() { ApplicationReadyToRecieveMessages.Raise(); }

    /// Announces that the game listens, then tells the native side to start sending.
    void SetReadyForMessages();

private:
    void OnCreate() override;
};

} // namespace NuCore::Utils
