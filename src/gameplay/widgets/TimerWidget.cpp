/*
 * Advances a clock each frame while running, then refreshes the display and checks the front of a
 * sorted action list. Actions are removed as they fire, so neither a restart nor a reset brings
 * them back.
 */
#include "gameplay/widgets/TimerWidget.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void TimerWidget::TimeAction::Describe(Fields<TimeAction>& fields) {
    fields.Add("time", &TimeAction::time).Add("action", &TimeAction::action);
}

void TimerWidget::Describe(Fields<TimerWidget>& fields) {
    fields.Add("display", &TimerWidget::m_display)
        .Enum("displayFormat", &TimerWidget::m_displayFormat, {"MINUTES_SECONDS", "SECONDS", "SECONDS_PLUS_1"})
        .Add("timeActions", &TimerWidget::m_timeActions)
        .Action("StartTimer", &TimerWidget::StartTimer)
        .Action("PauseTimer", &TimerWidget::PauseTimer)
        .Action("ResumeTimer", &TimerWidget::ResumeTimer)
        .Action("Reset", &TimerWidget::Reset)
        .Action("AddTime", &TimerWidget::AddTime);
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, std::function<void()> callback) {
    m_timer = m_time = seconds;
    m_running = m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::OnCreate() {
    // Largest first, so only the front needs checking; the stable sort keeps the authored order
    // among equal times.
    std::stable_sort(m_timeActions.begin(), m_timeActions.end(),
                     [](const auto& a, const auto& b) { return a.time > b.time; });
}

void TimerWidget::OnFrame() {
    if (!m_running)
        return;
    m_timer += m_countDown ? -Time::Delta() : Time::Delta();
    if (m_countDown && m_timer <= 0) {
        // Settled before the callback, so a restart made there is not overwritten. The second is
        // worked out afterwards and shows the restarted time.
        m_running = false;
        m_timer = 0;
        // A copy, because a restart replaces the stored one while it runs.
        if (const std::function<void()> finished = m_countDownFinishedCallback)
            finished();
    }
    const int second = Math::FloorToInt(m_timer);
    if (m_display)
        m_display->SetText(Wording(second));
    FireDueAction(second);
}

std::string TimerWidget::Wording(int second) const {
    if (m_displayFormat == Format::MINUTES_SECONDS)
        return fmt::format("{:02}:{:02}", Math::FloorToInt(m_timer / 60), second % 60);
    // Widened so that adding 1 cannot overflow an int.
    return std::to_string(int64_t{second} + (m_displayFormat == Format::SECONDS_PLUS_1 ? 1 : 0));
}

void TimerWidget::FireDueAction(int second) {
    // The exchange records the second even if nothing fires, so further frames within it do
    // nothing. Counting down from 12.5, an action at 10 is passed over at 12 and 11, then fires at
    // 10.
    if (std::exchange(m_lastSecond, second) == second || m_timeActions.empty() || m_timeActions.front().time < second)
        return;
    // Copied because the erase destroys the entry. The action time is set before the call, so the
    // action can read it.
    const Binding action = m_timeActions.front().action;
    m_timeActions.erase(m_timeActions.begin());
    s_actionTime = second;
    action.Invoke();
}

} // namespace NuGameplay
