#pragma once

#include "platform/scene/Component.h"

namespace NuUserInterface {

/// Opens the settings pop-up.
class SettingsButton : public Component {
public:
    static void Describe(Fields<SettingsButton>& fields);

    void OnPress();
};

} // namespace NuUserInterface
