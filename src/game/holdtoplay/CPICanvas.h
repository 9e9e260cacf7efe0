#pragma once

#include "gameplay/input/TouchArea.h"

namespace NuCore::UI {
class UIAnimator;
}

/// Shows the completion screen once the hold-to-play piece has ended.
class CPICanvas : public Component {
public:
    static void Describe(Fields<CPICanvas>& fields);

private:
    void OnCreate() override;

    Handle<SceneObject> m_levelCompleteScreen;
};

/// The hint to hold, which shows while no finger is down and goes for good with the piece's end.
class CPIFTUE : public Component {
public:
    static constexpr const char* ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr const char* ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

    void Event_Input(NuGameplay::TouchArea::PressType press);

private:
    void OnCreate() override;

    Handle<NuCore::UI::UIAnimator> m_uiAnimator;
};

/// The completion screen.
class CPILevelCompleteScreen : public Component {
public:
    static void Describe(Fields<CPILevelCompleteScreen>& fields);

    /// Loads the scene again.
    void PressedContinue();
};
