/*
 * Starts and freezes a set of animators, timelines and videos as the player presses and releases.
 * Animators are eased through their own speed, timelines through the global time scale, and videos
 * are simply played or paused. Touch events lead to `Play` or `Stop`, and both go through
 * `RampSpeeds`, which starts one routine for each animator and at most one for the time scale.
 * After the completion event, touches change nothing more.
 */
#include "game/holdtoplay/CPIAnimationPlayer.h"

#include "core/utils/ListExtensions.h"
#include "game/holdtoplay/CPICompletedEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/video/VideoPlayer.h"

using NuGameplay::TouchArea;

namespace {

/// On real time, since what it sets may be the time scale itself.
Routine Ramp(float init, float end, float time, std::function<void(float)> set) {
    // A `time` of 0 skips the loop and goes straight to `end`. The loop itself stops short of
    // `end`, so the final `set` is what makes the value exact.
    for (float timer = 0; timer < time;) {
        set(Math::Lerp(init, end, timer / time));
        timer += Time::RealDelta();
        co_await Wait::NextFrame();
    }
    set(end);
}

} // namespace

void CPIAnimationPlayer::Describe(Fields<CPIAnimationPlayer>& fields) {
    fields.Add("gameObjects", &CPIAnimationPlayer::m_gameObjects)
        .Add("playStopTime", &CPIAnimationPlayer::m_playStopTime);
}

void CPIAnimationPlayer::OnCreate() {
    TouchArea::Input.Add(this, &CPIAnimationPlayer::Event_Input);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPIAnimationPlayer::Event_LevelComplete);
    for (const Handle<SceneObject>& root : m_gameObjects) {
        // Players are gathered once, at creation; ones added under a root later are not
        // controlled.
        ListExtensions::Concatenate(m_animators, root->GetComponentsInChildren<Animator>());
        ListExtensions::Concatenate(m_directors, root->GetComponentsInChildren<Timeline>());
        ListExtensions::Concatenate(m_videos, root->GetComponentsInChildren<VideoPlayer>());
    }
    // Holds the animators and videos still until the first press. The timelines have not started,
    // so this leaves the time scale alone.
    Stop(0);
    // The scale is global and a release eases it to 0, so it is put back to 1 in case an earlier
    // run left it lower.
    Time::SetScale(1);
}

void CPIAnimationPlayer::Event_Input(TouchArea::PressType press) {
    if (!m_takesInput)
        return;
    // Any press type other than `DOWN` counts as a release.
    if (press == TouchArea::PressType::DOWN)
        Play(m_playStopTime);
    else
        Stop(m_playStopTime);
}

void CPIAnimationPlayer::Play(float time) {
    // Runs before `m_playing` is set, so the first press does not ramp the time scale: the
    // timelines start at the scale of 1 set in `OnCreate`. Later presses ease it from 0 to 1.
    RampSpeeds(0, 1, time);
    // The timelines are started once only; after that they pause and resume through the time
    // scale.
    if (!std::exchange(m_playing, true))
        for (const Handle<Timeline>& director : m_directors)
            director->Play();
    for (const Handle<VideoPlayer>& video : m_videos)
        video->Play();
}

void CPIAnimationPlayer::Stop(float time) {
    RampSpeeds(1, 0, time);
    for (const Handle<VideoPlayer>& video : m_videos)
        video->Pause();
}

void CPIAnimationPlayer::RampSpeeds(float init, float end, float time) {
    for (const Handle<Animator>& animator : m_animators)
        StartRoutine(SpeedOnTime(animator, init, end, time));
    // Without timelines the global scale is never ramped, so a piece made of animators and videos
    // does not slow the rest of the scene.
    if (m_playing && !m_directors.empty())
        StartRoutine(TimeScaleOnTime(init, end, time));
}

Routine CPIAnimationPlayer::SpeedOnTime(Handle<Animator> animator, float init, float end, float time) {
    return Ramp(init, end, time, [animator](float speed) {
        // The animator may be destroyed while the ramp still runs, so the handle is tested at each
        // step.
        if (animator)
            animator->SetSpeed(speed);
    });
}

Routine CPIAnimationPlayer::TimeScaleOnTime(float init, float end, float time) {
    return Ramp(init, end, time, Time::SetScale);
}
