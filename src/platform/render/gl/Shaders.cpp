/*
 * GLSL text for the shader stages, with macros such as `CASTER`, `WATER` and `PICTURE` choosing
 * variants of it. `COMMON` supplies the `Frame` values and the sky, haze and shadow functions that
 * the stages call. A vertex stage hands its results on through `out` variables, which the fragment
 * stage paired with it must declare alike, so `MESH_VERTEX` has to match both `LIT_FRAGMENT` and
 * `WATER_FRAGMENT`.
 */
#include "platform/render/gl/Shaders.h"

// In std140 layout a `float` fills the gap behind the `vec3` before it, so the data put into the
// block must keep this order and packing. `SkyColor` goes from `horizon` for a level direction to
// `zenith` once `direction.y` reaches 1 / 2.6, about 0.38. `Sunlit` averages four shadow lookups
// on a small tilted square, then fades to fully lit between 5/12 and 1/2 from the map's centre, so
// that places outside the map count as lit.
const char* const Shaders::COMMON = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140, row_major) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec3 eye;         float time;
    vec3 eyeRight;    float hazeStart;
    vec3 eyeUp;       float hazeEnd;
    vec3 eyeForward;  float pixelAngle;
    vec3 toSun;       float shadowPixel;
    vec3 sunLight;    float shadowRange;
    vec3 skyLight;    float halfWidth;
    vec3 groundLight; float halfHeight;
    vec3 zenith;
    vec3 horizon;
};

vec3 SkyColor(vec3 direction) {
    float height = 1.0 - clamp(direction.y * 2.6, 0.0, 1.0);
    return mix(zenith, horizon, height * height);
}

// Unclamped, so that it interpolates truly across long faces.
float HazeAt(vec3 point) { return (dot(point - eye, eyeForward) - hazeStart) / (hazeEnd - hazeStart); }

vec3 Hazed(vec3 color, vec4 haze) { return mix(color, haze.rgb, clamp(haze.a, 0.0, 1.0)); }

#if defined(FRAGMENT) && defined(SHADOWED)
uniform sampler2DShadow shadowMap;

float Sunlit(vec3 at) {
    vec2 a = vec2(1.3, 0.5) * shadowPixel, b = vec2(-a.y, a.x);
    float lit = texture(shadowMap, vec3(at.xy + a, at.z)) + texture(shadowMap, vec3(at.xy - a, at.z)) +
                texture(shadowMap, vec3(at.xy + b, at.z)) + texture(shadowMap, vec3(at.xy - b, at.z));
    vec3 fromCentre = abs(at - 0.5);
    float outside = clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 12.0 - 5.0, 0.0, 1.0);
    return mix(lit * 0.25, 1.0, outside);
}
#else
float Sunlit(vec3 at) { return 1.0; }
#endif
)";

// The lengths of the pose's columns are its scale, kept above zero because it divides. When
// stretching by 3, a corner at 0.5 ends at 1.5 and a point at 0.4 ends at 1.4, still 0.1 away.
// Otherwise normals are divided by the squared scale, because the pose multiplies one factor back
// and the inverse scale is what they need. Glow thins the haze: at full glow 0.5 becomes 0.125.
// With `WATER`, `shade`, `sun` and `pattern` carry colour, finish and world position instead of
// lighting.
const char* const Shaders::MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexGlow;
layout(location = 4) in mat4x3 pose;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 finish; // gloss, glow, tile size, tile shade
uniform bool stretches;
#ifndef CASTER
out vec4 shade;
out vec3 sun;
out vec4 haze;
out vec3 shadowAt;
out vec4 pattern;
#endif

void main() {
    vec3 scale = max(vec3(length(pose[0]), length(pose[1]), length(pose[2])), 1e-6);
    vec3 local = stretches ? (position + sign(position) * (scale - 1.0) * 0.5) / scale : position;
    vec3 world = pose * vec4(local, 1.0);
#ifdef CASTER
    gl_Position = worldToShadow * vec4(world, 1.0);
#else
    gl_Position = worldToClip * vec4(world, 1.0);
    vec3 n = normalize(pose * vec4(normal / (stretches ? scale : scale * scale), 0.0));
    vec3 toEye = normalize(eye - world);
    haze = vec4(SkyColor(-toEye), HazeAt(world));
    shadowAt = (worldToShadow * vec4(world + n * shadowPixel * shadowRange * 5.0, 1.0)).xyz * 0.5 + 0.5;
#ifdef WATER
    shade = color;
    sun = finish.xyz;
    pattern = vec4(world, 0.0);
#else
    vec3 surface = vertexColor.rgb * mix(vec3(1.0), color.rgb, vertexColor.a);
    float glow = max(finish.y, vertexGlow);
    float facing = clamp(dot(n, toSun) * 1.2, 0.0, 1.0);
    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 14.0) * finish.x * 0.5;
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * finish.x * 0.3;
    // The fill from the eye keeps the sides that face the player bright.
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + 0.13 * dot(n.xz, toEye.xz);
    haze.a *= 1.0 - glow * (1.0 - clamp(haze.a * haze.a, 0.0, 1.0));
    // Shade deepens a colour instead of greying it.
    vec3 hue = surface - min(surface.r, min(surface.g, surface.b));
    vec3 depth = hue * hue * hue * 0.3;
    shade = vec4(mix(surface * ambient + depth, surface, glow) + rim * horizon, color.a);
    sun = (surface * sunLight - depth * 0.6 + highlight) * facing * (1.0 - glow);
    // Shifted a little, so that a face at a round coordinate does not lie on the border between two squares.
    pattern = finish.z > 0.0 ? vec4((world - 0.047) / (2.0 * finish.z), finish.w * vertexColor.a) : vec4(0.0);
#endif
#endif
}
)";

// `wave` crosses zero at every half unit of `pattern`, which is one tile. `side` sharpens it to -1
// or 1 with an edge about a pixel wide, and the product over three axes alternates like a
// chessboard in space. Where tiles shrink below a pixel, `side` tends to 0 and the pattern settles
// at half its shade instead of flickering.
const char* const Shaders::LIT_FRAGMENT = R"(
in vec4 shade;
in vec3 sun;
in vec4 haze;
in vec3 shadowAt;
in vec4 pattern;
out vec4 result;

void main() {
    vec3 wave = abs(fract(pattern.xyz - 0.25) - 0.5) - 0.25;
    vec3 side = clamp(wave / (fwidth(pattern.xyz) * 0.6 + 1e-6), -1.0, 1.0);
    float tile = 1.0 - pattern.w * (0.5 + 0.5 * side.x * side.y * side.z);
    result = vec4(Hazed((shade.rgb + sun * Sunlit(shadowAt)) * tile, haze), 1.0) * shade.a;
}
)";

// The waves depend on world position and time alone, so separate pieces of water join without a
// seam. Crests lie where `ripple` exceeds 0.35, softened by its change per pixel, and `near` fades
// them out by the time `p` moves two units per pixel, where they would flicker. Shadow multiplies
// the colour by (0.74, 0.82, 0.9) at its darkest, and the ripple shifts its lookup so that its
// border wavers.
const char* const Shaders::WATER_FRAGMENT = R"(
in vec4 shade;
in vec3 sun; // x is the gloss
in vec4 haze;
in vec3 shadowAt;
in vec4 pattern;
uniform vec3 depths;
out vec4 result;

void main() {
    vec2 p = mat2(0.8, 0.6, -0.6, 0.8) * pattern.xz * 1.7;
    float swell = sin(p.x * 0.12 + time * 0.5) * sin(p.y * 0.09 - time * 0.4);
    vec3 water = mix(depths, shade.rgb, clamp(0.42 + 0.2 * swell + haze.a * 1.6, 0.0, 1.0));
    float across = sin(p.x * 1.15 + 1.2 * sin(p.y * 0.83 + time * 0.9) + swell * 2.5 + time * 0.5);
    float along = sin(p.y * 1.3 + 1.2 * sin(p.x * 0.71 - time * 0.8) - swell * 2.0);
    float ripple = across + along;
    float blur = fwidth(ripple) + 0.015;
    float near = clamp(1.0 - length(fwidth(p)) * 0.5, 0.0, 1.0);
    water = mix(water, shade.rgb, clamp((ripple - 0.35) / blur, 0.0, 1.0) * 0.3 * near);
    if (sun.x > 0.0) {
        float width = 0.12 * (0.2 + across * swell + 0.9 * along);
        water = mix(water, vec3(1.0), clamp((width - abs(ripple - 0.35)) / blur + 0.4, 0.0, 1.0) * sun.x * near);
    }
    water *= mix(vec3(0.74, 0.82, 0.9), vec3(1.0), Sunlit(shadowAt + vec3(ripple * 0.0012, 0.0, 0.0)));
    result = vec4(Hazed(water, vec4(horizon, haze.a)), 1.0);
}
)";

// The fixed pipeline writes depth by itself, so a pass that fills only a depth map needs no output
// here.
const char* const Shaders::DEPTH_FRAGMENT = "void main() {}";

// A ball is a square facing the eye, on which each pixel finds the sphere behind it. Heaps are drawn many balls
// deep, so the pixels get everything ready-made, in the ball's own space: radius 1, z toward the eye.
const char* const Shaders::FOAM_VERTEX = R"(
layout(location = 0) in vec4 ball;
layout(location = 1) in vec4 inLit; // a is the gloss
layout(location = 2) in vec3 inShaded;
layout(location = 3) in mat4 inNeighbours;
out vec2 across;
flat out vec4 lit;
flat out vec4 shaded;     // a is the radius in pixels
flat out vec4 sun;        // w is the change of depth over one radius
flat out mat4 neighbours; // w is one over the radius

void main() {
    vec3 toBall = ball.xyz - eye;
    vec3 forward = normalize(toBall), right = normalize(cross(eyeUp, forward));
    mat3 axes = mat3(right, cross(forward, right), -forward);
    float pixels = ball.w / (length(toBall) * pixelAngle);
    across = (vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0) * (1.0 + 0.5 / pixels);
    gl_Position = worldToClip * vec4(ball.xyz + axes * vec3(across, 0.0) * ball.w, 1.0);

    vec4 haze = vec4(horizon, HazeAt(ball.xyz));
    lit = vec4(Hazed(inLit.rgb, haze), inLit.a);
    shaded = vec4(Hazed(inShaded, haze), pixels);
    vec4 centre = worldToClip * vec4(ball.xyz, 1.0), front = worldToClip * vec4(ball.xyz - forward * ball.w, 1.0);
    sun = vec4(toSun * axes, (front.z / max(front.w, 0.01) - centre.z / centre.w) * 0.5);
    for (int i = 0; i < 4; ++i)
        neighbours[i] = vec4((inNeighbours[i].xyz - ball.xyz) * axes / ball.w, ball.w / inNeighbours[i].w);
}
)";

// Near a neighbour the normal leans toward the neighbour's, so that both agree along their seam.
const char* const Shaders::FOAM_FRAGMENT = R"(
in vec2 across;
flat in vec4 lit;
flat in vec4 shaded;
flat in vec4 sun;
flat in mat4 neighbours;
out vec4 result;

void main() {
    float inside = 1.0 - dot(across, across);
    float cover = min(inside * shaded.a * 0.5 + 0.5, 1.0);
    if (cover < 0.02) discard;
    vec3 point = vec3(across, sqrt(max(inside, 0.0))), n = point;
    for (int i = 0; i < 4; ++i) {
        vec3 theirs = (point - neighbours[i].xyz) * neighbours[i].w;
        float weight = clamp(2.6 - 1.6 * dot(theirs, theirs), 0.0, 1.0);
        n += theirs * (0.65 * weight * weight);
    }
    n = normalize(n);

    float facing = dot(n, sun.xyz), rim = 1.0 - n.z;
    float light = mix(smoothstep(-0.2, 0.95, facing), 0.3 + 0.3 * n.y, min(rim * rim, 1.0) * 0.8);
    float highlight = clamp((2.0 * facing * n.z - sun.z) * 5.0 - 4.0, 0.0, 1.0);
    result = vec4(mix(mix(shaded.rgb, lit.rgb, light), vec3(1.0), highlight * highlight * lit.a), 1.0) * cover;
    gl_FragDepth = gl_FragCoord.z + point.z * sun.w;
}
)";

// From the sun a ball is a disc: a fan of ten corners.
const char* const Shaders::FOAM_CASTER_VERTEX = R"(
layout(location = 0) in vec4 ball;

void main() {
    float angle = float(gl_VertexID) * -0.62832;
    gl_Position = worldToShadow * vec4(ball.xyz, 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * ball.w / shadowRange;
}
)";

// Vertex ids 0, 1 and 2 give the corners (-1, -1), (-1, 3) and (3, -1): one triangle that covers
// the window without a vertex buffer. Its depth is just short of the far plane, which keeps it
// behind nearer things under a depth test.
const char* const Shaders::SKY_VERTEX = R"(
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 4.0 - 1.0;
    ray = eyeForward + eyeRight * corner.x * halfWidth + eyeUp * corner.y * halfHeight;
    gl_Position = vec4(corner, 0.999999, 1.0);
}
)";

// Interpolation changes the ray's length, so it is normalized for each pixel. Lit meshes fade to
// this same `SkyColor`, which lets them melt into the sky.
const char* const Shaders::SKY_FRAGMENT = R"(
in vec3 ray;
out vec4 result;

void main() { result = vec4(SkyColor(normalize(ray)), 1.0); }
)";

// On the screen, 0 to `screenSize` maps to -1 to 1: at 800 by 600, (400, 300) lands at (0, 0).
// Quads in the world fade through alpha instead of taking on the haze colour, and are gone at
// `hazeEnd`. Alpha is already multiplied into the colour, so blending must not do it again.
const char* const Shaders::QUAD_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inEdge;
uniform vec2 screenSize; // zero for quads in the world
out vec2 uv;
out vec4 color;
out float edge;

void main() {
    bool onScreen = screenSize.x > 0.0;
    gl_Position = onScreen ? vec4(position.xy / screenSize * 2.0 - 1.0, 0.0, 1.0) : worldToClip * vec4(position, 1.0);
    float alpha = inColor.a * (onScreen ? 1.0 : 1.0 - clamp(HazeAt(position), 0.0, 1.0));
    color = vec4(inColor.rgb * alpha, alpha);
    uv = inUv;
    edge = inEdge;
}
)";

// A distance field has half cover exactly at `edge` and a ramp about one pixel wide around it; the
// 1e-4 keeps the division valid where the field is flat. The bias of -0.3 picks slightly finer mip
// levels, for a sharper picture.
const char* const Shaders::QUAD_FRAGMENT = R"(
in vec2 uv;
in vec4 color;
in float edge;
uniform sampler2D picture;
out vec4 result;

void main() {
#if defined(DISTANCE_FIELD)
    float field = texture(picture, uv).r;
    float width = length(vec2(dFdx(field), dFdy(field))) * 1.1 + 1e-4;
    result = color * clamp((field - edge) / width + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
    result = color * texture(picture, uv, -0.3);
#else
    result = color;
#endif
}
)";
