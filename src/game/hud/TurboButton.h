#pragma once

#include "platform/scene/Component.h"

/// Offers a turbo for the level in return for a video. The game stays frozen until the player taps the cover after it.
class TurboButton : public Component {
public:
    static void Describe(Fields<TurboButton>& fields);

    void OnPress();
    /// Lets the race go on. The button stays unless the turbo was granted.
    void OnBlockerPressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Rewarded();
    void Failed();

    /// The full-screen "tap to continue" cover.
    Handle<SceneObject> m_blocker;
    bool m_adActive = false;
    bool m_rewarded = false;
};
