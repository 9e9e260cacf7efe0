#pragma once

#include "platform/content/Binding.h"
#include "platform/ui/controls/Control.h"

/// Flips on a click, shows its mark while it is on, and passes the new value to its `onChanged` actions.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_on; }
    /// Does not call the actions.
    void SetOn(bool on);

private:
    void OnCreate() override { SetOn(m_on); }
    void Activate() override;

    bool m_on = false;
    Handle<SceneObject> m_mark;
    Binding m_onChanged;
};
