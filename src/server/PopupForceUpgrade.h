#pragma once

#include "core/ui/PopUpBase.h"

namespace NuServer {

/// Tells the player that the back end no longer serves this version of the app.
class PopupForceUpgrade : public NuCore::UI::PopUpBase {
public:
    static void Describe(Fields<PopupForceUpgrade>& fields);

    /// Opens the app's page in the store.
    void OnUpgradePressed();

protected:
    void OnCreate() override;
};

} // namespace NuServer
