#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Rect.h"

class SceneObject;

/// Where an object under a canvas lies, and what it inherits from the objects above it. Worked out from the current
/// fields whenever it is asked for, with or without a window.
struct Placement {
    /// Throws for an object that is under no canvas.
    static Placement Of(const SceneObject& object);

    /// The placement of one of this object's children.
    Placement OfChild(const SceneObject& child) const;

    /// In pixels.
    Vector2 ScreenCentre() const;
    /// The smallest upright rectangle of pixels that holds it.
    Rect ScreenBounds() const;
    bool Contains(Vector2 screenPoint) const;

    /// In the object's own units, about its pivot.
    Rect area;
    /// From the object's own units to pixels.
    Affine toScreen;
    /// The pixels that a canvas unit takes before any object is scaled.
    float canvasScale = 1;
    float alpha = 1;
    /// Whether presses can land on it.
    bool takesPresses = true;
    /// Of the nearest canvas.
    int sortOrder = 0;
};
