/*
 * Works out where an object on a canvas lands on the screen. Of recurses up to the object with no
 * canvas above it, starts there from the whole screen, and applies OfChild once per level on the
 * way back. Each step turns the parent's placement into the child's, carrying the transform,
 * opacity and press state along; the bounds and the hit test then read only the result.
 */
#include "platform/ui/layout/Placement.h"

#include "platform/math/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/layout/Layout.h"
#include "platform/window/Screen.h"

namespace {

Vector3 Lift(Vector2 point) {
    return {point.x, point.y, 0};
}

/// Makes `placement` stand for the whole screen, with the origin at its centre.
void CoverScreen(Placement& placement) {
    // 1920 by 1080 pixels at a scale of 1.5 give an area from (-640, -360) to (640, 360), whose
    // origin lands on pixel (960, 540).
    const Vector2 pixels{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const float scale = placement.canvasScale;
    placement.area = Rect::FromCorners(pixels / (-2 * scale), pixels / (2 * scale));
    placement.toScreen = Affine::From(Lift(pixels / 2), {}, {scale, scale, 1});
}

// A disabled layout leaves its children to their anchors.
Rect SlotOf(const SceneObject& child, const Rect& parentArea) {
    const Handle<Layout> layout = child.Parent() ? child.Parent()->GetComponent<Layout>() : nullptr;
    return layout && layout->IsEnabled() ? layout->SlotOf(child, parentArea) : parentArea;
}

} // namespace

Placement Placement::Of(const SceneObject& object) {
    if (object.Parent() && object.Parent()->GetComponentInParent<Canvas>())
        return Of(*object.Parent()).OfChild(object);

    Placement screen;
    // CoverScreen reads the scale, so it is set first.
    screen.canvasScale = object.GetComponent<Canvas>()->Scale();
    CoverScreen(screen);
    return screen.OfChild(object);
}

Placement Placement::OfChild(const SceneObject& child) const {
    Placement placed = *this;
    Vector2 pivot{0.5f, 0.5f};
    if (const Handle<UIRect> rect = child.GetComponent<UIRect>()) {
        // The opacity and press state still come from the parent. Such a rectangle counts as
        // floating, so a layout in the parent hands the screen's area back unchanged.
        if (rect->GetAnchor() == UIRect::Anchor::SCREEN)
            CoverScreen(placed);
        placed.area = rect->AreaWithin(SlotOf(child, placed.area));
        pivot = rect->Pivot();
    }
    // The pivot becomes the origin, so that rotation and scale act about it. An area 40 wide that
    // starts at -100, with its pivot on the left edge, becomes 0..40 moved by -100.
    const Vector2 origin = placed.area.Min() + Vector2::Scale(placed.area.Size(), pivot);
    const Vector3 scale = child.LocalScale();
    placed.area = Rect::FromCorners(placed.area.Min() - origin, placed.area.Max() - origin);
    placed.toScreen = placed.toScreen *
                      Affine::From(Lift(origin) + child.LocalPosition(), child.LocalRotation(), {scale.x, scale.y, 1});

    if (const Handle<Group> group = child.GetComponent<Group>()) {
        // Nested groups multiply: 0.5 within 0.5 shows at 0.25. Presses that one group refuses
        // stay refused for everything below it.
        placed.alpha *= Math::Clamp01(group->Alpha());
        placed.takesPresses = takesPresses && group->TakesPresses();
    }
    if (const Handle<Canvas> canvas = child.GetComponent<Canvas>())
        placed.sortOrder = canvas->SortOrder();
    return placed;
}

Vector2 Placement::ScreenCentre() const {
    return ScreenBounds().Centre();
}

Rect Placement::ScreenBounds() const {
    const Vector3 centre = toScreen.TransformPoint(Lift(area.Centre()));
    const Vector3 right = toScreen.right * (area.width / 2);
    const Vector3 up = toScreen.up * (area.height / 2);
    // The absolute values add up to the reach of a rotated rectangle: 100 by 100 pixels turned by
    // 45 degrees reach about 70.7 each way.
    const Vector2 reach{std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y)};
    return {centre.x - reach.x, centre.y - reach.y, 2 * reach.x, 2 * reach.y};
}

bool Placement::Contains(Vector2 screenPoint) const {
    // The bounds rule out an object scaled to nothing, for which every point maps back to its pivot.
    const Vector3 local = toScreen.InverseTransformPoint(Lift(screenPoint));
    // The bounds also hold the empty corners around a rotated object; the test in its own units
    // excludes them.
    return ScreenBounds().Contains(screenPoint) && area.Contains({local.x, local.y});
}
