#pragma once

#include "platform/scene/Component.h"

/// Puts the scenery of the current level's world under its object. A level that no world holds gets none.
class EnvironmentPicker : public Component {
private:
    void OnStart() override;
};
