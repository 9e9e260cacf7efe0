#pragma once

#include "platform/math/Vector3.h"

/// What the race camera shows of a point now, as drawn.
struct Sightline {
    /// In the picture, in front of the camera.
    bool onScreen = false;
    /// Some scenery lies between the camera and the point, short of it by more than the given margin.
    bool hidden = false;

    /// Collects the frame that the main camera would draw, and looks along it at `point`. Scenery is what stands
    /// still: what has a body of its own, the runners, their foam and the moving hazards, hides nothing here.
    static Sightline To(Vector3 point, float margin);
};
