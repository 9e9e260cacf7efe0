/*
 * Keeps a toggle's state and its mark in step, and reports just the flips that come from a click.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/content/Fields.h"

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Control>().Add("on", &Toggle::m_on).Add("mark", &Toggle::m_mark).Add("onChanged", &Toggle::m_onChanged);
}

void Toggle::SetOn(bool on) {
    m_on = on;
    if (m_mark)
        m_mark->SetActive(on);
}

void Toggle::Activate() {
    SetOn(!m_on);
    // The state and the mark are already new when the actions run.
    m_onChanged.Invoke(m_on);
}
