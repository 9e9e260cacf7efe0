#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// Announces the end of a hold-to-play piece.
class CPICompletedEvent : public Component {
public:
    static inline Event<> CPILevelComplete;
    static void SendLevelCompleteEvent() { CPILevelComplete.Raise(); }

    static void Describe(Fields<CPICompletedEvent>& fields);

    /// The action for the piece's last cue.
    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }
};
