#pragma once

#include "core/haptics/HapticsBase.h"
#include "platform/device/Device.h"
#include "platform/sdk/HapticFeedback.h"

/// Feedback on Android, where every type feels like a key press.
class HapticsAndroid : public HapticsBase {
public:
    static constexpr int MIN_MEMORY_MB = 1024;

    bool IsSupported() const override { return Device::SystemMemoryMb() >= MIN_MEMORY_MB; }
    void Trigger(int) override { HapticFeedback::Perform(HapticFeedbackConstantsKey); }

private:
    int HapticFeedbackConstantsKey = HapticFeedback::VIRTUAL_KEY;
};
