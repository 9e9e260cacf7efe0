/*
 * Turns one button press into a change of both audio settings. The widget keeps no on/off state:
 * the icons are redrawn from the stored music setting.
 */
#include "gameplay/widgets/SoundToggleWidget.h"

#include "core/audio/AudioAccess.h"
#include "platform/content/Fields.h"

namespace NuGameplay {

void SoundToggleWidget::Describe(Fields<SoundToggleWidget>& fields) {
    fields.Add("on", &SoundToggleWidget::m_on)
        .Add("off", &SoundToggleWidget::m_off)
        .Action("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    // Music alone decides: with music on and effects off, one press turns both off.
    const bool enabled = !Darivezu::Audio()->MusicEnabled();
    Darivezu::Audio()->SetMusicEnabled(enabled);
    Darivezu::Audio()->SetSFXEnabled(enabled);
    UpdateVisuals();
}

void SoundToggleWidget::UpdateVisuals() const {
    m_on->SetActive(Darivezu::Audio()->MusicEnabled());
    m_off->SetActive(!Darivezu::Audio()->MusicEnabled());
}

} // namespace NuGameplay
