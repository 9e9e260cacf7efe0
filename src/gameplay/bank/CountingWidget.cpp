/*
 * Rolls an on-screen number toward its target. SetValue sets the target and where the count
 * starts, and the Count routine then moves the shown number a step at a time, rewriting the text
 * through the subclass's Wording. CoinWidget takes its values from the bank's change event and
 * ResourcesWidget from the resource manager's. Both fill in the present value without animation
 * first, so only later changes roll.
 */
#include "gameplay/bank/CountingWidget.h"

#include "core/facade/Nuvora.h"
#include "gameplay/bank/ResourcesManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void CountingWidget::Describe(Fields<CountingWidget>& fields) {
    // The base leaves m_text out, and each subclass binds it under a field name of its own.
    fields.Add("valueInterpSpeed", &CountingWidget::m_valueInterpSpeed)
        .Add("valueDelay", &CountingWidget::m_valueDelay)
        .Add("hapticsEnabled", &CountingWidget::m_hapticsEnabled)
        .Add("timeBetweenHaptics", &CountingWidget::m_timeBetweenHaptics)
        .Add("hapticType", &CountingWidget::m_hapticType);
}

void CountingWidget::SetValue(int64_t newValue, bool animate) {
    // An animated call with the value already targeted leaves the shown number alone, so a count
    // under way carries on. With target 100 and 60 shown, SetValue(150, true) jumps to 100 and
    // counts on to 150.
    if (!animate)
        m_followValue = newValue;
    else if (newValue != m_value)
        m_followValue = m_value;
    m_value = newValue;
    m_text->SetText(Wording(m_followValue));
}

// Started on every activation, because a routine dies when its object is hidden.
void CountingWidget::OnEnable() {
    // A second routine would step the same number twice as often.
    if (!m_counting.IsRunning())
        m_counting = StartRoutine(Count());
}

Routine CountingWidget::Count() {
    for (;;) {
        // Saturating, because the distance between two far-apart values may not fit in 64 bits.
        if (const int64_t gap = Math::SaturatingSubtract(m_value, m_followValue); gap != 0) {
            // The floor of 1 keeps a speed of zero from dividing by zero. At speed 4 a gap of 10
            // closes by 2, 2, 1, 1, 1; from a gap of 3 the division gives 0, so the next line
            // moves by 1 and the count still arrives.
            const int64_t step = gap / std::max(m_valueInterpSpeed, 1);
            m_followValue += step != 0 ? step : (gap > 0 ? 1 : -1);
            TickHaptics();
            m_text->SetText(Wording(m_followValue));
        }
        co_await Wait::Seconds(m_valueDelay);
    }
}

void CountingWidget::TickHaptics() {
    if (!m_hapticsEnabled)
        return;
    m_hapticTimer += Time::Delta();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Nuvora::TriggerHaptics(m_hapticType);
        // Takes off one interval rather than resetting, so the excess counts toward the next
        // pulse: 0.21 against 0.2 leaves 0.01.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void CoinWidget::Describe(Fields<CoinWidget>& fields) {
    fields.Base<CountingWidget>()
        .Add("currentMoney", &CoinWidget::m_text)
        .Add("localised", &CoinWidget::m_localised)
        .Add("currencyPrefix", &CoinWidget::m_currencyPrefix)
        .Add("currencySuffix", &CoinWidget::m_currencySuffix);
}

void CoinWidget::OnStart() {
    SetValue(SimpleBank::Instance()->Money(), false);
    SimpleBank::MoneyValueChanged.Add(this, &CoinWidget::HandleMoneyEarned);
}

std::string CoinWidget::Wording(int64_t value) const {
    return m_localised ? FormatNumber(value, Nuvora::GetLocalisedText(MONEY_FORMAT))
                       : m_currencyPrefix + std::to_string(value) + m_currencySuffix;
}

void ResourcesWidget::Describe(Fields<ResourcesWidget>& fields) {
    fields.Base<CountingWidget>()
        .Add("currentValue", &ResourcesWidget::m_text)
        .Add("resource", &ResourcesWidget::m_resource)
        .Add("resourcePrefix", &ResourcesWidget::m_resourcePrefix)
        .Add("resourceSuffix", &ResourcesWidget::m_resourceSuffix);
}

void ResourcesWidget::Init() {
    SetValue(ResourcesManager::Instance()->GetResource(m_resource), false);
}

void ResourcesWidget::HandleResourceChanged(const std::string& resource, int64_t newAmmount) {
    // The event is raised for every resource, so changes to the others are dropped here.
    if (resource == m_resource)
        SetValue(newAmmount, true);
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Add(this, &ResourcesWidget::HandleResourceChanged);
    Init();
}

std::string ResourcesWidget::Wording(int64_t value) const {
    return m_resourcePrefix + FormatNumber(value, "N0") + m_resourceSuffix;
}

} // namespace NuGameplay
