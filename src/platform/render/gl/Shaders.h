#pragma once

/// The GLSL of every pass. Lighting and haze are worked out for each vertex: pixels only mix the results.
namespace Shaders {

/// Declarations that come before every stage, among them the `Frame` block.
extern const char* const COMMON;

extern const char* const MESH_VERTEX;
extern const char* const LIT_FRAGMENT;
extern const char* const WATER_FRAGMENT;
extern const char* const DEPTH_FRAGMENT;
extern const char* const FOAM_VERTEX;
extern const char* const FOAM_FRAGMENT;
extern const char* const FOAM_CASTER_VERTEX;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
extern const char* const QUAD_VERTEX;
extern const char* const QUAD_FRAGMENT;

} // namespace Shaders
