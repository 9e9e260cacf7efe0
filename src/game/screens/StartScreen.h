#pragma once

#include "core/ui/Screen.h"

class Text;

/// Shows the coming level and waits for a tap.
class StartScreen : public NuUserInterface::Screen {
public:
    static void Describe(Fields<StartScreen>& fields);

    /// Starts the race, once, unless the game is waiting for a network.
    void StartGame();
    /// Whether a control is selected.
    static bool IsTouchOverUI();

private:
    void OnStart() override;

    Handle<Text> m_levelText;
    bool m_started = false;
};
