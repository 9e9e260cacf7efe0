#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

/// What a camera sees at one moment: its pose, its lens and the pixels that it fills.
struct View {
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    /// Half the picture's width and height, one unit in front of the camera.
    float halfWidth = 1;
    float halfHeight = 1;
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect pixels;
    bool wantsDepthTexture = false;

    /// A world point as distances to the right of, above and ahead of the camera.
    Vector3 ToLocal(Vector3 point) const;
    /// A world point as a share of the picture, or as pixels of the screen; z is its distance ahead.
    Vector3 ToViewport(Vector3 point) const;
    Vector3 ToScreen(Vector3 point) const;
    /// Whether any of a ball may be in the picture.
    bool Sees(Vector3 centre, float radius) const;
    /// Roughly how many pixels a length covers at a point.
    float PixelsAcross(Vector3 point, float length) const;
};
