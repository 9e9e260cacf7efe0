#pragma once

#include "platform/scene/Component.h"

class Image;

/// Shows how far along the course each runner is.
class ProgressBar : public Component {
public:
    static constexpr int AI_INDEX = 1;

    static void Describe(Fields<ProgressBar>& fields);

    /// Runner 0 is the player; `position` is 0 at the start and 1 at the finish.
    void SetPlayerPosition(int playerNum, float position);
    /// The tutorial has no rival to show.
    void ConfigProgressBar(bool isFTUE);

private:
    /// One marker for each runner.
    std::vector<Handle<SceneObject>> m_playerLines;
    /// A marker's local x at the start and at the finish.
    float m_leftmostLinePosition = 0;
    float m_rightmostLinePosition = 0;
    Handle<Image> m_progressBarFill;
};
