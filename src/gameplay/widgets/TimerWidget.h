#pragma once

#include "platform/content/Binding.h"
#include "platform/scene/Component.h"

class Text;

namespace NuGameplay {

/// A clock on game time that counts up or down, and calls authored actions as whole seconds pass.
class TimerWidget : public Component {
public:
    /// As in "01:15", "75" and "76", for 75.4 seconds.
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    /// Fires once, on the first new second that is at or below `time`; the largest goes first, one a second.
    struct TimeAction {
        static void Describe(Fields<TimeAction>& fields);

        int time = 0;
        Binding action;
    };

    static void Describe(Fields<TimerWidget>& fields);
    /// The second at which the latest action of any timer fired.
    static int ActionTime() { return s_actionTime; }

    void StartTimer();
    /// Stops at 0 and calls back. The callback may start the timer again.
    void StartCountDown(float seconds, std::function<void()> callback);
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    /// Goes back to where this count began.
    void Reset() { m_timer = m_countDown ? m_time : 0; }
    void AddTime(float seconds) { m_timer += seconds; }

    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void SetDisplay(Handle<Text> display) { m_display = display; }

private:
    void OnCreate() override;
    void OnFrame() override;
    std::string Wording(int second) const;
    void FireDueAction(int second);

    static inline int s_actionTime = 0;

    /// May be left out.
    Handle<Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;

    float m_timer = 0;
    float m_time = 0;
    bool m_running = false;
    bool m_countDown = false;
    int m_lastSecond = -1;
    std::function<void()> m_countDownFinishedCallback;
};

} // namespace NuGameplay
