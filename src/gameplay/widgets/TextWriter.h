#pragma once

#include "platform/scene/Component.h"

class Text;

namespace NuGameplay {

/// Types a message out a character at a time, with a sound on every second one. In rich text, a part inside a
/// one-letter tag appears in one step.
class TextWriter : public Component {
public:
    /// Seconds between characters.
    static constexpr float DEFAULT_TYPE_SPEED = 0.015f;

    static void Describe(Fields<TextWriter>& fields);

    /// Starts afresh, and calls back when the last character has had its time.
    void SetText(std::string text, float typeSpeed = DEFAULT_TYPE_SPEED, std::function<void()> callback = {});
    /// Shows the whole message now, without calling back.
    void FinishMessage();
    void ClearMessage();

private:
    void OnCreate() override;
    Routine Type(float typeSpeed, std::function<void()> callback);
    /// Where the step that begins at that byte of the message ends.
    size_t EndOfStep(size_t start) const;

    /// The object's own text unless given.
    Handle<Text> m_textComp;
    /// Whether the next character sounds.
    bool m_sound = false;
    std::string m_message;
};

} // namespace NuGameplay
