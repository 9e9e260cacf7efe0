/*
 * Lets code reach the `HapticsManager` through `Darivezu::Haptics()`, keeping nothing but a handle
 * to it.
 */
#pragma once

#include "core/facade/Darivezu.h"
#include "core/haptics/HapticsManager.h"

/// Forwards to the `HapticsManager`.
class NuCore::Darivezu::HapticsAccess : public Tracked {
public:
    // The handle is used without a check in the methods below, so it must refer to a living
    // manager.
    explicit HapticsAccess(Handle<NuHaptics::Haptics::HapticsManager> hapticsManager)
        : m_hapticsManager(hapticsManager) {}

    void Trigger(NuHaptics::HapticType hapticType) { m_hapticsManager->Trigger(hapticType); }
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, NuHaptics::HapticType hapticType,
                      bool useRealTime) {
        m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
    }
    bool GetSupported() const { return m_hapticsManager->Supported(); }
    // This is the player's choice only; a pulse also needs `GetSupported`.
    bool GetEnabled() const { return m_hapticsManager->Enabled(); }
    void SetEnabled(bool enabled) { m_hapticsManager->SetHapticsEnabled(enabled); }

private:
    Handle<NuHaptics::Haptics::HapticsManager> m_hapticsManager;
};
