#pragma once

#include "core/ui/Screen.h"

/// Offers the way back to the start screen.
class GameOverScreen : public NuUserInterface::Screen {
public:
    static void Describe(Fields<GameOverScreen>& fields);

    void ResetGame();
};
