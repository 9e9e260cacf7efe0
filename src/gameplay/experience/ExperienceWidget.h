#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

namespace NuGameplay {

/// This experience level, the next, and a bar between them that eases upward.
class ExperienceWidget : public Component {
public:
    static void Describe(Fields<ExperienceWidget>& fields);

    /// Shows the present levels and progress at once.
    void Init();
    /// With `animate`, the bar moves on from the previous value.
    void SetValue(float newValue, bool animate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleXPChanged(float progress) { SetValue(progress, true); }
    void HandleLevelUp(int /*level*/, int /*reward*/) { Init(); }
    Routine FollowValue();

    /// These two may be left out.
    Handle<Text> m_levelText;
    Handle<Text> m_nextLevelText;
    Handle<Image> m_progressImage;
    std::string m_prefix;
    std::string m_suffix;
    /// Each step, `m_valueDelay` seconds apart, closes the gap by one part in this many, and by `m_stepValue` at least.
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;

    float m_value = 0;
    float m_followValue = 0;
};

} // namespace NuGameplay
