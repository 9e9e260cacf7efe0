/*
 * Looks a key up and writes the result to the label, remembering the last key so that the same one
 * isn't looked up twice.
 */
#include "game/hud/UITextLookup.h"

#include "core/facade/Nuvora.h"
#include "platform/content/Fields.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

void UITextLookup::Describe(Fields<UITextLookup>& fields) {
    fields.Add("stringKey", &UITextLookup::m_stringKey);
}

void UITextLookup::SetText(const std::string& key) {
    m_stringKey = key;
    LookupText();
}

void UITextLookup::LookupText() {
    if (m_stringKey == m_prevStringKey)
        return;
    // The label is filled before the delegate is told, so the delegate can already read the new
    // text.
    SetLocalisedText(Nuvora::GetLocalisedText(m_stringKey));
    if (m_delegate)
        m_delegate->OnTextLocalised();
    m_prevStringKey = m_stringKey;
}

// `Text` wins when both are present. The remembered key is untouched, so looking up that same key
// afterwards doesn't replace this text.
void UITextLookup::SetLocalisedText(const std::string& text) {
    if (const Handle<Text> label = GetComponent<Text>())
        label->SetText(text);
    else if (const Handle<WorldText> sign = GetComponent<WorldText>())
        sign->SetText(text);
}
