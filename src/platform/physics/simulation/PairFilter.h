#pragma once

class RigidBody;

/// What decides whether two things in the broad phase ever become a pair. Each Bullet object points at one.
struct PairFilter {
    enum class Role {
        /// The one object that the solver moves for a dynamic body, made of all its solid colliders.
        Dynamic,
        /// One of those colliders by itself. It is there for queries and triggers only.
        PartOfDynamic,
        /// A solid collider of the scenery or of a kinematic body.
        Obstacle,
        Trigger,
    };

    Role role = Role::Obstacle;
    int layer = 0;
    const RigidBody* body = nullptr;

    /// Follows the "meet" table of the resource "Engine/Layers", in which naming a pair once is enough.
    bool Meets(const PairFilter& other) const;
    bool operator==(const PairFilter&) const = default;
};

/// The filter of a Bullet collision object, which the broad phase hands over untyped.
const PairFilter& FilterOf(const void* collisionObject);
