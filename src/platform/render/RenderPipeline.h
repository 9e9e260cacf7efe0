#pragma once

template <class T>
class Fields;

/// How much work goes into a frame. The defaults are the high-end choice.
struct RenderPipeline {
    static void Describe(Fields<RenderPipeline>& fields);

    /// Samples a pixel for smooth edges; 1 turns that off.
    int samples = 4;
    /// Side of the shadow map in pixels; 0 turns shadows off.
    int shadowMapSize = 1024;
    /// Shadows fall within this many units of the point that far ahead of the camera.
    float shadowRange = 20;
    /// Small bubbles drawn on each blob of foam.
    int foamBubbles = 2;
};
