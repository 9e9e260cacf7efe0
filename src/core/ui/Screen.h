#pragma once

#include "platform/scene/Component.h"

namespace NuUserInterface {

/// A full-screen view on the `ScreenManager`'s stack.
class Screen : public Component {
public:
    static void Describe(Fields<Screen>& fields);

    /// Pops the top screen.
    virtual void OnBackPressed();
    /// The same, for a press on a screen's dark backdrop.
    virtual void OnBlackClicked();
};

} // namespace NuUserInterface
