#pragma once

#include "platform/scene/SceneObject.h"

/// Gets from one race to the next as a thrifty player would: takes the plain payout, buys the upgrades that it can
/// afford, and turns down whatever else is offered.
class MenuTapper {
public:
    /// Real seconds that it looks at a screen or pop-up before it taps, and waits between taps.
    static constexpr double READING_TIME = 1.5;

    /// The pop-up on top, or else the screen; empty before there is one.
    static Handle<SceneObject> TopView();

    /// Call it before every frame in which nothing else has the pointer.
    void Look();

private:
    Handle<SceneObject> m_view;
    double m_viewOpened = 0;
    double m_nextTapTime = 0;
};
