#pragma once

#include "platform/scene/Component.h"

/// Puts the text of a localisation key into the `Text`, or the `WorldText`, on its object.
class UITextLookup : public Component {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    static void Describe(Fields<UITextLookup>& fields);

    /// Changes the key and looks it up.
    void SetText(const std::string& key);
    void SetDelegate(Handle<IDelegate> delegate) { m_delegate = delegate; }
    /// Shows the key's text and tells the delegate, unless that key was the last one looked up.
    void LookupText();
    /// Shows a text that is localised already.
    void SetLocalisedText(const std::string& text);

private:
    void OnCreate() override { LookupText(); }

    std::string m_stringKey;
    std::string m_prevStringKey;
    Handle<IDelegate> m_delegate;
};
