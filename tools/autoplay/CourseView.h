#pragma once

#include "platform/physics/Collider.h"

#include <optional>
#include <string_view>
#include <vector>

class ForceApplierObject;

/// What a player sees of the track ahead of a runner: how high it is, where it can be stood on, and what kills.
/// Foam and loose props are left out, since they may be gone when they are needed; doors are seen on their own.
class CourseView {
public:
    /// One slice across the track.
    struct Slice {
        float z = 0;
        /// The top of whatever is there, firm or not; nothing over open water.
        std::optional<float> top;
        /// That top is firm ground, with nothing deadly or loose on it.
        bool isSafe = false;
    };

    /// A door that foam has not jammed yet.
    struct Door {
        /// A runner would fit under it now.
        bool isOpen = false;
    };

    static constexpr float SLICE_LENGTH = 0.25f;

    /// Notes the kill boxes and the doors of the level that is loaded now.
    void Survey();
    /// The slices from `from` on, for `length` units along +z.
    std::vector<Slice> Ahead(Vector3 from, float length) const;
    /// A face of the track that a runner would run into.
    struct Wall {
        /// Along +z from the runner.
        float distance = 0;
        /// It can be climbed without foam.
        bool isBare = false;
        /// The height of its top.
        float top = 0;
    };

    /// The first wall within `length` units of a runner standing at `from`; props do not count.
    static std::optional<Wall> WallAhead(Vector3 from, float length);
    /// Whether a piece of track of this name is a smooth wall or a stack of crates, which foam is sprayed up to climb.
    static bool IsWallPiece(std::string_view name);
    /// The first one within `length` units of `from` along +z.
    std::optional<Door> DoorAhead(Vector3 from, float length) const;
    /// Whether foam has stuck down a spring or fan on the track of `from`, between `fromZ` and `toZ`.
    bool HasDisarmedPusher(Vector3 from, float fromZ, float toZ) const;

private:
    std::vector<Handle<Collider>> m_killBoxes;
    std::vector<Handle<Collider>> m_doorSensors;
    std::vector<Handle<ForceApplierObject>> m_pushers;
};
