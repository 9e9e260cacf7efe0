/*
 * Turns a click that Control has already found interactable into the authored actions and then the
 * event.
 */
#include "platform/ui/controls/Button.h"

#include "platform/content/Fields.h"

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Control>().Add("onClick", &Button::m_onClick);
}

void Button::Activate() {
    m_onClick.Invoke();
    Clicked.Raise();
}
