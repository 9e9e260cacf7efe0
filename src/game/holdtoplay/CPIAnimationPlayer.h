#pragma once

#include "gameplay/input/TouchArea.h"

class Animator;
class Timeline;
class VideoPlayer;

/// Plays a staged piece only while a finger is on the screen, easing in and out of the standstill.
class CPIAnimationPlayer : public Component {
public:
    static void Describe(Fields<CPIAnimationPlayer>& fields);

    /// Each eases over `time` real seconds. A ramp is never cancelled: of two that overlap, the later writes last.
    void Play(float time);
    void Stop(float time);
    /// Ignored once the piece is complete.
    void Event_Input(NuGameplay::TouchArea::PressType press);

private:
    void OnCreate() override;
    void Event_LevelComplete() { m_takesInput = false; }
    void RampSpeeds(float init, float end, float time);
    static Routine SpeedOnTime(Handle<Animator> animator, float init, float end, float time);
    static Routine TimeScaleOnTime(float init, float end, float time);

    /// The roots of everything that plays.
    std::vector<Handle<SceneObject>> m_gameObjects;
    float m_playStopTime = 0;
    std::vector<Handle<Animator>> m_animators;
    std::vector<Handle<Timeline>> m_directors;
    std::vector<Handle<VideoPlayer>> m_videos;
    bool m_takesInput = true;
    /// The timelines have been started. From then on the time scale holds them.
    bool m_playing = false;
};
