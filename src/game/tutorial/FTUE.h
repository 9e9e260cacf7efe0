#pragma once

#include "platform/scene/Component.h"

class Animator;

/// The tutorial's overlay on the game screen. It shows from a target's request until that target is done.
class FTUE : public Component {
public:
    static constexpr const char* ANIM_FTUE_IN = "FTUE-In";

    static void Describe(Fields<FTUE>& fields);

    /// Puts the overlay at the start of its entrance, hides it, and tells the game flow whether this is the tutorial
    /// level.
    void CheckFTUEEnabled();
    void StartFTUE();

private:
    void OnCreate() override;
    void Hide() { Object().SetActive(false); }

    Handle<Animator> m_animator;
};
