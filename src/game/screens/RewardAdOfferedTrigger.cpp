/*
 * Adds to the count of offered reward videos on start, on enabling or through a bound action, the
 * first two being switched on by fields.
 */
#include "game/screens/RewardAdOfferedTrigger.h"

#include "core/facade/Nuvora.h"
#include "platform/content/Fields.h"

void RewardAdOfferedTrigger::Describe(Fields<RewardAdOfferedTrigger>& fields) {
    fields.Add("triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart)
        .Add("triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable)
        .Action("IncrementCounter", &RewardAdOfferedTrigger::IncrementCounter);
}

void RewardAdOfferedTrigger::IncrementCounter() {
    Nuvora::IncreaseRewardAdOfferedCount();
}

void RewardAdOfferedTrigger::OnStart() {
    // The two flags are independent: with both set, starting and enabling each add one.
    if (m_triggerOnStart)
        IncrementCounter();
}

void RewardAdOfferedTrigger::OnEnable() {
    if (m_triggerOnEnable)
        IncrementCounter();
}
