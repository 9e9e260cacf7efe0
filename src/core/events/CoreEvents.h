#pragma once

#include "platform/scene/Event.h"

namespace NuCore::UI {
class PopUpBase;
}

namespace NuCore::Events {

/// The core framework's announcements.
struct CoreEvents {
    static inline Event<> SystemBackPressed;
    static inline Event<UI::PopUpBase&> PopupShown;
    /// Raised while the pop-up is being destroyed.
    static inline Event<UI::PopUpBase&> PopupClosed;
    /// The high-priority events come before the modules hear of a pause, resume or quit, and the low-priority after.
    static inline Event<bool> highPriorityOnApplicationPause;
    static inline Event<bool> lowPriorityOnApplicationPause;
    static inline Event<> highPriorityOnApplicationQuit;
    static inline Event<> lowPriorityOnApplicationQuit;
    static inline Event<> newPlayRecorded;
    /// Raised after the save that ends an act (`SaveData::SaveAct`), whether or not the disk took it.
    static inline Event<> actSaved;

    static void SendSystemBackPressedEvent() { SystemBackPressed.Raise(); }
    static void SendPopupShownEvent(UI::PopUpBase& popUpBase) { PopupShown.Raise(popUpBase); }
    static void SendPopupClosedEvent(UI::PopUpBase& popUpBase) { PopupClosed.Raise(popUpBase); }
    static void SendHighPriorityOnApplicationPauseEvent(bool pause) { highPriorityOnApplicationPause.Raise(pause); }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause) { lowPriorityOnApplicationPause.Raise(pause); }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Raise(); }
    static void SendNewPlayRecordedEvent() { newPlayRecorded.Raise(); }
    static void SendActSavedEvent() { actSaved.Raise(); }
};

} // namespace NuCore::Events
