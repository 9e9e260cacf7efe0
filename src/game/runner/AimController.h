#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

class Weapon;

/// Turns the pointer into the player's gun. Holding it sprays and slows time; dragging right or up raises the aim.
class AimController : public Component {
public:
    /// Degrees above and below level that the gun can point.
    static constexpr float TOP_MAX_ANGLE = 60;
    static constexpr float BOTTOM_MAX_ANGLE = 90;

    static void Describe(Fields<AimController>& fields);

    /// The race is on and the runner is on its way.
    bool CanShoot() const;
    /// Points the gun as it is for the first spray of a race, and for the first after a death.
    void SetInitialAngle();
    /// Sets the pixel from which the next drag is measured.
    void SetInitialDownPos(Vector2 downPos) { m_downPos = downPos; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRacerDied(bool isPlayer);
    void DoPlayerControlInfinity();
    void InifitnyControlMove();
    void Spray();
    void StopSpraying();
    void TryPlayHaptics();

    /// Blobs a second of game time.
    float m_normalFireRate = 0;
    float m_initialAngle = 0;
    Vector2 m_downPos;
    Handle<Weapon> m_weapon;
    float m_hapticShootingTimer = 0;
    float m_turboFireRateMultiplier = 1;
    bool m_turboActivated = false;
    bool m_miniGameActive = false;
    bool m_stopEventSent = true;
    bool m_hasFiredOnce = false;
    bool m_raceInProgress = false;
    bool m_wasFiring = false;
};
