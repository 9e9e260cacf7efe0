/*
 * Sorts what is to be drawn into separate lists for solids, water, see-through things, foam and
 * shadow casters. View and shadow volume are tested separately, because something outside the
 * picture can still throw a shadow into it. Both must be in place before anything is added, and
 * `Clear` leaves them as they are.
 */
#include "platform/render/DrawList.h"

#include "platform/math/Random.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

/// A mesh whose bounds have a smaller radius on the screen is drawn with its coarse geometry.
constexpr float COARSE_BELOW_PIXELS = 22;
// Anything smaller is dropped altogether, its shadow included.
constexpr float INVISIBLE_BELOW_PIXELS = 0.3f;

} // namespace

ShadowVolume::ShadowVolume(Vector3 point, Vector3 toSun, float range, int mapSize)
    : forward(-toSun.Normalized()), halfSide(range), halfDepth(range * 2) {
    // The helper must not run nearly parallel to the light, or the cross product would shrink
    // towards zero.
    const Vector3 helper = std::abs(forward.z) < 0.99f ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    right = Vector3::Cross(helper, forward).Normalized();
    up = Vector3::Cross(forward, right);
    const float pixel = 2 * range / static_cast<float>(mapSize);
    // Moves the volume in whole shadow-map pixels, so that shadow edges do not crawl as the point
    // moves. A range of 50 on a map of 1000 makes a pixel 0.1, and 7.38 becomes 7.3.
    const auto snapped = [&](Vector3 axis) { return axis * (std::floor(Vector3::Dot(point, axis) / pixel) * pixel); };
    centre = snapped(right) + snapped(up) + forward * Vector3::Dot(point, forward);
}

// Tests each axis by itself, so a sphere just off a corner may count as touching although it is
// not.
bool ShadowVolume::Touches(Vector3 point, float radius) const {
    const Vector3 offset = point - centre;
    return std::abs(Vector3::Dot(offset, right)) <= halfSide + radius &&
           std::abs(Vector3::Dot(offset, up)) <= halfSide + radius &&
           std::abs(Vector3::Dot(offset, forward)) <= halfDepth + radius;
}

void DrawList::Add(const Mesh& mesh, const Material& material, Color color, const Affine& pose, bool castsShadow) {
    const Mesh::Bounds bounds = mesh.BoundsAt(pose);
    // Written as a negation so that a size that is not a number is dropped as well.
    if (!(view.PixelsAcross(bounds.centre, bounds.radius) >= INVISIBLE_BELOW_PIXELS))
        return;
    const bool seen = view.Sees(bounds.centre, bounds.radius);
    const bool shadowed = shadows && shadows->Touches(bounds.centre, bounds.radius);

    // Water is asked about first and stays in its own list however transparent its colour is.
    auto& kind = material.kind == Material::Kind::WATER ? waters : color.a < 1 ? seeThrough : solids;
    // Has to come before the return for things out of sight. Only solids cast, and always with the
    // coarse mesh.
    if (shadowed && castsShadow && &kind == &solids)
        casters.push_back({&mesh.Coarse(), &material, pose, color, false});
    if (!seen)
        return;
    const bool small = view.PixelsAcross(bounds.centre, bounds.radius) < COARSE_BELOW_PIXELS;
    kind.push_back({small ? &mesh.Coarse() : &mesh.Fine(), &material, pose, color, shadowed});
}

void DrawList::AddFoam(const Ball& ball, std::uint64_t seed, bool castsShadow) {
    if (!(view.PixelsAcross(ball.centre, ball.radius) >= INVISIBLE_BELOW_PIXELS))
        return;
    if (castsShadow && shadows && shadows->Touches(ball.centre, ball.radius))
        foamCasters.push_back(ball);
    // Bubbles sit up to 0.95 radii out and are up to 0.5 in size, so the foam reaches 1.45 radii,
    // within the 1.5 tested here.
    if (!view.Sees(ball.centre, ball.radius * 1.5f))
        return;

    // Sprayed blobs lie close on one line, and balls of full size would add up to a smooth sausage.
    Random random(seed);
    // The seed fixes the whole cluster, so the same seed gives a ball the same bubbles each time.
    const float side = seed % 2 ? 1.0f : -1.0f;
    const auto add = [&](Vector3 offset, float size) {
        foam.push_back({ball.centre + offset * ball.radius, ball.radius * size, ball.material, ball.color});
    };
    add({side * random.Range(0.05f, 0.4f), random.Range(-0.05f, 0.22f), 0}, random.Range(0.72f, 0.95f));
    for (int bubble = 0; bubble < Graphics::Pipeline().foamBubbles; ++bubble) {
        // Bubbles take alternate sides, and those on the leaning side sit further out. The
        // sideways part is at least 0.4, so the direction never has zero length.
        const float outward = bubble % 2 == 0 ? side : -side;
        const Vector3 direction{outward * random.Range(0.4f, 1.0f), random.Range(-0.7f, 0.9f),
                                random.Range(-0.7f, 0.7f)};
        add(direction.Normalized() * (outward == side ? 0.95f : 0.75f), random.Range(0.24f, 0.5f));
    }
}

void DrawList::Clear() {
    for (auto* placements : {&solids, &waters, &seeThrough, &casters})
        placements->clear();
    foam.clear();
    foamCasters.clear();
    quads.Clear();
}
