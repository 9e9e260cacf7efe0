#pragma once

/// The player's foam tank. Amounts are in upgrade units; rates are per second of game time.
class FoamManager {
public:
    /// The first level's tank is this many times larger.
    static constexpr int FTUE_MULTI = 2;

    /// Sizes the tank for a race, or for the bonus stage, and fills it.
    static void SetupInitialFoamAmount();
    static void SetupMinigameFoam();
    static void ResetFoamToMax() { s_foamLevel = s_maxFoam; }

    static bool HasEnoughFoam() { return s_foamLevel > 0; }
    /// How full it is, 0..1; 0 for a tank of no size.
    static float GetFoamLevel() { return s_maxFoam > 0 ? s_foamLevel / s_maxFoam : 0; }

    /// Drains one frame's worth. Running dry delays the refill longer than letting go does.
    static void TryUseFoam();
    /// Refills one frame's worth, once that delay is over.
    static void TryReplenishFoam();

private:
    static inline float s_foamLevel = 0;
    static inline float s_foamRecoveryTimer = 0;
    static inline float s_maxFoam = 0;
};
