#pragma once

#include "platform/physics/Collider.h"

#include <vector>

class btDiscreteDynamicsWorld;

/// Finds the colliders that touch after a step, and tells their objects.
class Contacts {
public:
    void Report(btDiscreteDynamicsWorld& world);

private:
    struct Touch {
        /// The two serials, lower first: the same on every run, unlike an address.
        std::pair<std::uint64_t, std::uint64_t> key;
        Handle<Collider> first;
        Handle<Collider> second;
        bool trigger = false;
        Vector3 point;
        Vector3 outOfSecond;

        bool operator<(const Touch& other) const { return key < other.key; }
    };

    void FindOverlaps(btDiscreteDynamicsWorld& world);
    void FindCollisions(btDiscreteDynamicsWorld& world);
    void Add(Touch touch);
    static void Tell(const Touch& touch, bool isNew);

    std::vector<Touch> m_current;
    std::vector<Touch> m_previous;
};
