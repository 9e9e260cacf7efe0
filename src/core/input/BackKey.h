#pragma once

#include "platform/scene/Component.h"

namespace NuCore::Input {

/// Raises `CoreEvents::SystemBackPressed` for the device's back key.
class BackKey : public Component {
    void OnFrame() override;
};

} // namespace NuCore::Input
