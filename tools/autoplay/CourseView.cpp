/*
 * Turns physics rays and collider bounds into the picture of the track that a pilot steers by.
 * Survey caches the kill boxes, door sensors and pushers of the loaded level, so it has to run
 * again for each new level before Ahead, DoorAhead or HasDisarmedPusher is asked. Ahead first
 * samples heights with LookDown, then lays the cached kill boxes over them. WallAhead uses none of
 * the cache and casts its own ray.
 */
#include "autoplay/CourseView.h"

#include "game/levels/Level.h"
#include "game/props/ForceApplierObject.h"
#include "game/props/RoutineDoors.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <set>

namespace {

/// How far above and below the runner the track is looked for.
constexpr float VERTICAL_REACH = 40;
/// A wide berth, since hazards move.
constexpr float HAZARD_MARGIN = 1;
constexpr float HEADROOM = 2.6f;
/// Where a runner feels for a wall to climb.
constexpr float WAIST_HEIGHT = 1.1f;

// Empty when the part belongs to no door, which is how the callers tell door parts from the rest.
Handle<RoutineDoors> DoorOf(const Collider& part) {
    return part.Object().GetComponentInParent<RoutineDoors>();
}

// The ray starts 40 above the point and runs 80 down: from y = 2 it finds tops between 42 and -38.
CourseView::Slice LookDown(Vector3 point) {
    static const LayerMask s_solids = LayerMask::Of({"Default", "Ground", "Wall", "Water"});
    const auto hit =
        Physics::Raycast(point + Vector3::UP * VERTICAL_REACH, Vector3::DOWN, 2 * VERTICAL_REACH, s_solids);
    // Water counts as a gap just as a miss does: the slice has no top and is not safe.
    if (!hit || hit->collider->Object().Layer() == Layers::Index("Water"))
        return {point.z};
    // A door part reads as safe ground at the height of the door's own origin, so a shut door does
    // not look like a ledge to ramp over. DoorAhead deals with it instead.
    if (const Handle<RoutineDoors> door = DoorOf(*hit->collider))
        return {point.z, door->Object().Position().y, true};
    // A collider with a rigid body can move away, so its top is reported but not as safe.
    return {point.z, hit->point.y, !hit->collider->Body()};
}

} // namespace

// Kill boxes that are part of a door are left out, and foam sensors are kept only if they are.
// Whether a collider is active is tested at each use, not here.
void CourseView::Survey() {
    m_killBoxes.clear();
    m_doorSensors.clear();
    m_pushers = Level::Instance()->Object().GetComponentsInChildren<ForceApplierObject>(true);
    for (const Handle<Collider>& collider : Level::Instance()->Object().GetComponentsInChildren<Collider>(true)) {
        const int layer = collider->Object().Layer();
        if (layer == Layers::Index("Killbox") && !DoorOf(*collider))
            m_killBoxes.push_back(collider);
        else if (layer == Layers::Index("FoamSensor") && DoorOf(*collider))
            m_doorSensors.push_back(collider);
    }
}

std::vector<CourseView::Slice> CourseView::Ahead(Vector3 from, float length) const {
    std::vector<Slice> slices;
    for (int i = 0; static_cast<float>(i) * SLICE_LENGTH < length; ++i)
        slices.push_back(LookDown(from + Vector3::FORWARD * (static_cast<float>(i) * SLICE_LENGTH)));

    // Where several boxes cover a slice, the highest top stays, whatever their order.
    for (const Handle<Collider>& killBox : m_killBoxes) {
        if (!killBox || !killBox->IsActiveAndEnabled())
            continue;
        // Read afresh on each call, since a box that moves would leave a cached one behind.
        const Bounds box = killBox->WorldBounds();
        if (from.x < box.min.x - HAZARD_MARGIN || from.x > box.max.x + HAZARD_MARGIN)
            continue;
        // A box from z = 10 to 11 spoils the slices between 9 and 12. One whose top is not above
        // the track there changes nothing, but over a gap it becomes a deadly top.
        for (Slice& slice : slices)
            if (slice.z > box.min.z - HAZARD_MARGIN && slice.z < box.max.z + HAZARD_MARGIN &&
                (!slice.top || box.max.y > *slice.top))
                slice = {slice.z, box.max.y, false};
    }
    return slices;
}

// The ray runs at waist height, so lower ledges pass beneath it; those show up as rises in the
// slices of Ahead.
std::optional<CourseView::Wall> CourseView::WallAhead(Vector3 from, float length) {
    static const LayerMask s_faces = LayerMask::Of({"Ground", "Wall"});
    const auto hit = Physics::Raycast(from + Vector3::UP * WAIST_HEIGHT, Vector3::FORWARD, length, s_faces);
    const Handle<SceneObject> piece = hit ? hit->collider->Object().Parent() : nullptr;
    if (!piece || (piece->Name() != "Ground" && !IsWallPiece(piece->Name())))
        return std::nullopt;
    return Wall{hit->point.z - from.z, piece->Name() == "Ground",
                piece->GetComponentInChildren<Collider>()->WorldBounds().max.y};
}

// The whole name must match. "Ground" is not among them, as WallAhead treats it apart, as a bare
// face.
bool CourseView::IsWallPiece(std::string_view name) {
    static const std::set<std::string, std::less<>> s_walls = {"Wall", "IceWall", "Crates", "Container"};
    return s_walls.contains(name);
}

std::optional<CourseView::Door> CourseView::DoorAhead(Vector3 from, float length) const {
    for (const Handle<Collider>& sensor : m_doorSensors) {
        const SceneObject& door = DoorOf(*sensor)->Object();
        const Vector3 offset = door.Position() - from;
        if (!sensor->IsActiveAndEnabled() || std::abs(offset.x) > HAZARD_MARGIN || offset.z < 0 || offset.z > length)
            continue;
        // How far the moving part has risen above the door's origin: 2.5 is still shut, 2.7 is
        // open.
        const float opening = door.GetComponentInChildren<RigidBody>()->Object().Position().y - door.Position().y;
        return Door{opening > HEADROOM};
    }
    return std::nullopt;
}

// The stretch includes `fromZ` but not `toZ`, like the hint test in Pilot::Decide, so a pusher on
// a shared border belongs to the later stretch alone.
bool CourseView::HasDisarmedPusher(Vector3 from, float fromZ, float toZ) const {
    return std::any_of(m_pushers.begin(), m_pushers.end(), [&](const Handle<ForceApplierObject>& pusher) {
        if (!pusher || pusher->IsArmed())
            return false;
        const Vector3 position = pusher->Object().Position();
        return std::abs(position.x - from.x) <= HAZARD_MARGIN && position.z >= fromZ && position.z < toZ;
    });
}
