#include "platform/render/gl/Shaders.h"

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

const char* const Shaders::DEPTH_FRAGMENT = "void main() {}";

// A ball is a square facing the eye, on which each pixel finds the sphere behind it.
const char* const Shaders::FOAM_VERTEX = R"(
layout(location = 0) in vec4 inBall;
layout(location = 1) in vec4 inLit; // a is the gloss
layout(location = 2) in vec3 inShaded;
layout(location = 3) in mat4 inNeighbours;
out vec3 ray;
flat out vec4 ball;
flat out vec4 lit;
flat out vec4 shaded; // a is the haze
flat out mat4 neighbours;

void main() {
    vec3 toBall = inBall.xyz - eye;
    float away = length(toBall);
    float reach = inBall.w * away / sqrt(max(away * away - inBall.w * inBall.w, 0.01)) + away * pixelAngle;
    vec3 right = normalize(cross(eyeUp, toBall)), up = cross(toBall / away, right);
    vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0;
    ray = toBall + (right * corner.x + up * corner.y) * reach;
    gl_Position = worldToClip * vec4(eye + ray, 1.0);
    ball = inBall;
    lit = inLit;
    shaded = vec4(inShaded, HazeAt(inBall.xyz));
    neighbours = inNeighbours;
}
)";

// Near a neighbour the normal leans toward the neighbour's, so that both agree along their seam.
const char* const Shaders::FOAM_FRAGMENT = R"(
in vec3 ray;
flat in vec4 ball;
flat in vec4 lit;
flat in vec4 shaded;
flat in mat4 neighbours;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float closest = dot(ball.xyz - eye, direction);
    float miss = length(eye + direction * closest - ball.xyz);
    float cover = clamp((ball.w - miss) / (closest * pixelAngle) + 0.5, 0.0, 1.0);
    if (cover < 0.02) discard;
    vec3 point = eye + direction * (closest - sqrt(max(ball.w * ball.w - miss * miss, 0.0)));

    vec3 n = (point - ball.xyz) / ball.w;
    for (int i = 0; i < 4; ++i) {
        vec3 away = point - neighbours[i].xyz;
        float reach = length(away);
        float weight = clamp(1.0 - (reach / neighbours[i].w - 1.0) * 3.6, 0.0, 1.0);
        n += away * (0.8 * weight * weight / reach);
    }
    n = normalize(n);

    float rim = 1.0 - clamp(-dot(n, direction), 0.0, 1.0);
    vec3 color = mix(shaded.rgb, lit.rgb, smoothstep(-0.25, 0.95, dot(n, toSun)));
    color = mix(color, mix(shaded.rgb, lit.rgb, 0.3 + 0.3 * n.y), rim * rim * 0.8);
    float highlight = smoothstep(0.93, 0.99, dot(n, normalize(toSun - direction)));
    color = mix(color, vec3(1.0), highlight * lit.a);
    result = vec4(Hazed(color, vec4(horizon, shaded.a)), 1.0) * cover;

    vec4 clip = worldToClip * vec4(point, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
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

const char* const Shaders::SKY_VERTEX = R"(
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 4.0 - 1.0;
    ray = eyeForward + eyeRight * corner.x * halfWidth + eyeUp * corner.y * halfHeight;
    gl_Position = vec4(corner, 0.999999, 1.0);
}
)";

const char* const Shaders::SKY_FRAGMENT = R"(
in vec3 ray;
out vec4 result;

void main() { result = vec4(SkyColor(normalize(ray)), 1.0); }
)";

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
