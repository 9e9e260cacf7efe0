#pragma once

#include "platform/scene/Component.h"

/// Clicks whenever a press lands on a control.
class AudioAutoButton : public Component {
public:
    /// A control with this tag stays silent.
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

private:
    void OnLateFrame() override;
};
