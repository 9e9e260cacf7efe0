/*
 * Plays the shared button sound on the frame of a press, provided that a control is selected, its
 * tag doesn't opt out and sound effects are on.
 */
#include "game/input/AudioAutoButton.h"

#include "core/audio/AudioAccess.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/controls/Control.h"

void AudioAutoButton::OnLateFrame() {
    // Null on frames without a press, which ends the test below early.
    const Handle<Control> pressed = Input::PointerDown() ? Canvases::Selected() : nullptr;
    if (pressed && pressed->Object().Tag() != DONT_TRIGGER_AUTO_SOUND_TAG && Darivezu::Audio()->SFXEnabled())
        Darivezu::Audio()->PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().AutoButton);
}
