#pragma once

/// The device's side of haptic feedback.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    virtual bool IsSupported() const = 0;
    /// `type` is the number of a `HapticType`.
    virtual void Trigger(int type) = 0;
};
