#pragma once

#include "platform/animation/Animator.h"

/// Marks the gauge on a runner's tank, and names its animator.
class FuelGauge : public Component {
public:
    static void Describe(Fields<FuelGauge>& fields);

private:
    Handle<Animator> m_animator;
};
