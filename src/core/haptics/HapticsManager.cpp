/*
 * Plays haptic pulses on request, in bursts and when a control is pressed. All three ways end in
 * `Trigger`, which alone checks the device's support and the player's switch. `Initialise` has to
 * run first, as it creates the device side and asks once whether it is supported.
 */
#include "core/haptics/HapticsManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/haptics/HapticsAndroid.h"
#include "core/save/Buckets.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/controls/Control.h"

namespace NuHaptics::Haptics {

using NuAnalytics::PlayerInteractionSchema;
using NuCore::SaveData::BucketHaptic;

namespace {

constexpr std::string_view OPT_OUT_TAG = "DontTriggerHaptic";

} // namespace

void HapticsManager::Initialise() {
    m_haptics = std::make_unique<HapticsAndroid>();
    m_supported = m_haptics->IsSupported();
}

bool HapticsManager::Enabled() const {
    // Haptics count as on until the player has saved another choice.
    return Darivezu::Core()->GetBool(BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    Darivezu::Core()->SetBool(BucketHaptic::HAPTIC_ENABLED, enabled);
    Darivezu::Analytics()->AddEvent(
        PlayerInteractionSchema("Haptics", PlayerInteractionSchema::InteractionAction::TOGGLED, enabled));
}

void HapticsManager::Trigger(HapticType type) {
    // Support is tested first, so before `Initialise` the empty `m_haptics` is not touched.
    if (m_supported && Enabled())
        m_haptics->Trigger(static_cast<int>(type));
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime) {
    StartRoutine(PlayBurstSequence(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime));
}

Routine HapticsManager::PlayBurstSequence(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                          bool useRealTime) {
    Random random(static_cast<std::uint64_t>(Time::UnixMilliseconds()));
    for (int i = 0; i < hapticBurstAmount; ++i) {
        // The switch is read again for each pulse, so turning haptics off silences the rest of a
        // running burst. An amount of 0 or less gives no pulse.
        Trigger(hapticType);
        // With 0.2 seconds and a random value of 0.5 the pause is 0.1 seconds.
        const float pause = timeBetweenHapticsBurst * random.Value();
        co_await (useRealTime ? Wait::RealSeconds : Wait::Seconds)(pause);
    }
}

void HapticsManager::OnFrame() {
    if (!Input::PointerDown())
        return;
    const Handle<Control> control = Canvases::Selected();
    // Nothing may be selected when the pointer goes down, so the handle is tested before its tag
    // is read.
    if (control && control->Object().Tag() != OPT_OUT_TAG)
        Trigger(HapticType::SELECTION);
}

} // namespace NuHaptics::Haptics
