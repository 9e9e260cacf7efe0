#pragma once

#include "platform/scene/Component.h"

/// Put on an object that offers a reward video, it counts the offer for analytics.
class RewardAdOfferedTrigger : public Component {
public:
    static void Describe(Fields<RewardAdOfferedTrigger>& fields);

    void IncrementCounter();

private:
    void OnStart() override;
    void OnEnable() override;

    bool m_triggerOnStart = false;
    bool m_triggerOnEnable = false;
};
