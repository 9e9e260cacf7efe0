#pragma once

#include "platform/scene/Component.h"

namespace NuGameplay {

/// Fixes the frame rate and starts the outside services that need no further calls from the framework.
class Analytics : public Component {
public:
    void OnPause(bool paused) override;

private:
    void OnCreate() override;
    void OnStart() override;
    static void SocialSdkInitCallback();
};

} // namespace NuGameplay
