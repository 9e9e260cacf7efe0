#pragma once

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class MeshRenderer;
class WorldText;

/// One step of the bonus stage. Reaching it for the first time makes its value the race's payout multiplier.
class Platform : public Component {
public:
    static void Describe(Fields<Platform>& fields);

    void Config(float value, Color stairColor, bool showTutorialAhead);
    void LandedOnStep();
    float GetStepValue() const { return m_amount; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    Routine Pulse();
    /// The results open over the staircase, and a hint left standing there would show through them, cut by their panel.
    void HideHint();

    Handle<WorldText> m_valueText;
    Handle<MeshRenderer> m_meshRenderer;
    Curve m_pulseColorCurve;
    Handle<SceneObject> m_collectedParticle;
    Handle<SceneObject> m_tutorialObject;
    float m_amount = 1;
    bool m_hasLanded = false;
    Color m_stairColor;
};
