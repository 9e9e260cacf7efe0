/*
 * Reveals a message by appending one slice after another to the text component, in a routine that
 * waits between slices. The routine reads the stored message at each step, so replacing that
 * message means stopping the routine first. Finishing early stops it too, which drops the
 * callback.
 */
#include "gameplay/widgets/TextWriter.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "platform/content/Fields.h"
#include "platform/storage/Utf8.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void TextWriter::Describe(Fields<TextWriter>& fields) {
    fields.Add("textComp", &TextWriter::m_textComp)
        .Add("sound", &TextWriter::m_sound)
        .Action("FinishMessage", &TextWriter::FinishMessage)
        .Action("ClearMessage", &TextWriter::ClearMessage);
}

void TextWriter::SetText(std::string text, float typeSpeed, std::function<void()> callback) {
    StopAllRoutines();
    ClearMessage();
    m_message = std::move(text);
    StartRoutine(Type(typeSpeed, std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_textComp->SetText(m_message);
}

void TextWriter::ClearMessage() {
    m_textComp->SetText("");
}

void TextWriter::OnCreate() {
    if (!m_textComp)
        m_textComp = GetComponent<Text>();
    ClearMessage();
}

Routine TextWriter::Type(float typeSpeed, std::function<void()> callback) {
    for (size_t start = 0; start < m_message.size();) {
        const size_t end = EndOfStep(start);
        m_textComp->SetText(m_textComp->GetText() + m_message.substr(start, end - start));
        start = end;
        // The exchange yields the old value, so the first step is silent and the second sounds.
        // Nothing resets the flag between messages.
        if (std::exchange(m_sound, !m_sound))
            Nuvora::PlaySFX(Darivezu::Audio()->AudioSoundList().Talk);
        co_await Wait::Seconds(typeSpeed);
    }
    if (callback)
        callback();
}

size_t TextWriter::EndOfStep(size_t start) const {
    if (m_textComp->IsRich() && m_message[start] == '<' && start + 2 < m_message.size() &&
        m_message[start + 2] == '>') {
        // In "<b>Hi</b>!" the closing tag is found at 5 and is 4 long, so the step ends at 9 and
        // no half-open tag is displayed.
        const std::string closing{'<', '/', m_message[start + 1], '>'};
        if (const size_t found = m_message.find(closing, start); found != std::string::npos)
            return found + closing.size();
    }
    Utf8::Next(m_message, start);
    return start;
}

} // namespace NuGameplay
