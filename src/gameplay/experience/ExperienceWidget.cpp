/*
 * Draws a level as two texts and a bar whose shown value, m_followValue, chases the real one,
 * m_value. The manager's events set the target and an endless routine moves the bar. On a new
 * level LevelUp comes first, so Init redraws at once and the XPChanged after it finds nothing to
 * ease.
 */
#include "gameplay/experience/ExperienceWidget.h"

#include "gameplay/experience/ExperienceManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void ExperienceWidget::Describe(Fields<ExperienceWidget>& fields) {
    fields.Add("levelText", &ExperienceWidget::m_levelText)
        .Add("nextLevelText", &ExperienceWidget::m_nextLevelText)
        .Add("progressImage", &ExperienceWidget::m_progressImage)
        .Add("prefix", &ExperienceWidget::m_prefix)
        .Add("suffix", &ExperienceWidget::m_suffix)
        .Add("valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed)
        .Add("valueDelay", &ExperienceWidget::m_valueDelay)
        .Add("stepValue", &ExperienceWidget::m_stepValue);
}

void ExperienceWidget::Init() {
    const int level = ExperienceManager::Instance()->Level();
    if (m_levelText)
        m_levelText->SetText(fmt::format("{} {} {}", m_prefix, level + 1, m_suffix));
    if (m_nextLevelText)
        m_nextLevelText->SetText(fmt::format("{} {} {}", m_prefix, level + 2, m_suffix));
    SetValue(ExperienceManager::Instance()->CurrentXPNormalized(), false);
}

void ExperienceWidget::SetValue(float newValue, bool animate) {
    // The bar restarts from the old target, even if it had not got there yet, so m_value is
    // overwritten last.
    if (!animate)
        m_followValue = newValue;
    else if (!Math::Approximately(newValue, m_value))
        m_followValue = m_value;
    m_value = newValue;
    m_progressImage->SetFill(m_followValue);
}

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Add(this, &ExperienceWidget::HandleXPChanged);
    ExperienceManager::LevelUp.Add(this, &ExperienceWidget::HandleLevelUp);
    Init();
}

// On every activation, because a routine dies when its object is hidden.
void ExperienceWidget::OnEnable() {
    StopAllRoutines();
    StartRoutine(FollowValue());
}

Routine ExperienceWidget::FollowValue() {
    for (;;) {
        const float gap = m_value - m_followValue;
        // With a divisor of 4 and a least step of 0.02, a gap of 0.4 moves the bar by 0.1. Under
        // 0.02 it lands on the target, and so does a bar that stands above it.
        const float step = std::max(gap / static_cast<float>(std::max(m_valueInterpSpeed, 1)), m_stepValue);
        m_followValue = gap < m_stepValue ? m_value : m_followValue + step;
        m_progressImage->SetFill(m_followValue);
        co_await Wait::Seconds(m_valueDelay);
    }
}

} // namespace NuGameplay
