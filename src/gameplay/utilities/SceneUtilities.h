#pragma once

#include "platform/scene/Component.h"

namespace NuGameplay {

/// Destroys its object after a time, counted from its creation or from its start.
class KillMePlease : public Component {
public:
    static void Describe(Fields<KillMePlease>& fields);

private:
    void OnCreate() override;
    void OnStart() override;

    bool m_onAwake = true;
    float m_killTime = 0;
};

/// Keeps the pointer's cursor hidden.
class HideCursor : public Component {
    void OnFrame() override;
};

/// Marks an object whose box collider is meant to match its model.
class MatchBoxCollider : public Component {};

/// Gives its camera bands at two sides, so that the picture has the same shape on every screen.
class CameraAutoFit : public Component {
    void OnStart() override;
};

namespace CameraUtils {

inline constexpr float STANDARD_ASPECT = 1.8f;

/// Whether the screen is taller for its width than the standard.
bool PlayingOnLargeDevice();

} // namespace CameraUtils

} // namespace NuGameplay
