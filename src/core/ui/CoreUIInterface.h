/*
 * Holds the pop-up templates and the canvas as fields of a scene component and hands them to the
 * core UI through its delegate interface.
 */
#pragma once

#include "core/ui/CoreUI.h"

namespace NuCore::Interface {

/// The first scene's hook for the core UI.
class CoreUIInterface : public Component, public UI::CoreUI::IDelegate {
public:
    static void Describe(Fields<CoreUIInterface>& fields);

    Template GetInfoPopUp() const override { return m_infoPopUp; }
    Template GetForceConnectionPopUp() const override { return m_forceConnectionPopUp; }
    Handle<Canvas> GetCanvas() const override { return m_canvas; }

private:
    // These have no setter; Describe is what exposes them.
    Template m_infoPopUp;
    Template m_forceConnectionPopUp;
    Handle<Canvas> m_canvas;
};

} // namespace NuCore::Interface
