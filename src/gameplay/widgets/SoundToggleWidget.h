#pragma once

#include "platform/scene/Component.h"

namespace NuGameplay {

/// One switch for both the music and the sound effects.
class SoundToggleWidget : public Component {
public:
    static void Describe(Fields<SoundToggleWidget>& fields);

    /// Flips the music, and has the effects follow it.
    void OnMusicTooglePressed();
    void UpdateVisuals() const;

private:
    void OnStart() override { UpdateVisuals(); }

    Handle<SceneObject> m_on;
    Handle<SceneObject> m_off;
};

} // namespace NuGameplay
