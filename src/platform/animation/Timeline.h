#pragma once

#include "platform/animation/Poser.h"
#include "platform/content/Binding.h"

/// Stages a piece on game time: one clip over the objects below it, and cues that call actions anywhere in the scene.
/// It poses after the animators, so its tracks win over theirs. It holds the first frame until it is played, and the
/// last one afterwards.
class Timeline : public Component {
public:
    struct Cue {
        static void Describe(Fields<Cue>& fields);

        float seconds = 0;
        Binding call;
    };

    static void Describe(Fields<Timeline>& fields);

    /// Starts from the beginning; does nothing while it is playing.
    void Play();
    /// False again once the last key and the last cue have passed.
    bool IsPlaying() const { return m_playing; }
    /// How far it has come.
    float Seconds() const { return m_seconds; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::shared_ptr<const AnimationClip> m_clip = std::make_shared<AnimationClip>();
    std::vector<Cue> m_cues;

    Poser m_poser;
    std::size_t m_nextCue = 0;
    float m_seconds = 0;
    bool m_playing = false;
};
