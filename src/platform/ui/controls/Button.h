#pragma once

#include "platform/content/Binding.h"
#include "platform/scene/Event.h"
#include "platform/ui/controls/Control.h"

/// Calls its authored `onClick` actions, then its listeners, when it is pressed and released.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// What it is authored to do.
    const Binding& Actions() const { return m_onClick; }

    /// A copy of the button does not take these along.
    Event<> Clicked;

private:
    void Activate() override;

    Binding m_onClick;
};
