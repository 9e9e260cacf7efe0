#pragma once

#include "core/haptics/HapticType.h"
#include "core/haptics/HapticsBase.h"
#include "platform/scene/Component.h"

namespace NuHaptics::Haptics {

/// Short vibrations: on request, and by itself when a control is pressed that is not tagged "DontTriggerHaptic".
class HapticsManager : public Component {
public:
    using HapticType = NuHaptics::HapticType;

    void Initialise();

    /// The player's switch, which lives in the save store.
    bool Enabled() const;
    void SetHapticsEnabled(bool enabled);
    bool Supported() const { return m_supported; }

    /// Does nothing while haptics are unsupported or switched off.
    void Trigger(HapticType type);
    /// That many pulses, each followed by a random pause of less than `timeBetweenHapticsBurst` seconds.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime);

private:
    void OnFrame() override;
    Routine PlayBurstSequence(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                              bool useRealTime);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
};

} // namespace NuHaptics::Haptics
