/*
 * Decides by body, layer and role which objects may form a pair. The layer table is loaded on the
 * first question and kept from then on.
 */
#include "platform/physics/simulation/PairFilter.h"

#include "platform/scene/Layers.h"
#include "platform/storage/Resources.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <array>

namespace {

using LayerMatrix = std::array<LayerMask, Layers::COUNT>;

LayerMatrix LoadMatrix() {
    LayerMatrix matrix;
    matrix.fill(LayerMask{0});
    const Json file = Resources::ReadJson("Engine/Layers");
    for (const JsonTable::Member& row : file["meet"].AsTable()) {
        const int first = Layers::Index(row.first);
        for (const Json& name : row.second.AsList()) {
            const int second = Layers::Index(name.AsString());
            // Setting both bits makes the table symmetric: layer 5 naming layer 2 also lets 2 meet
            // 5.
            matrix[first].bits |= 1u << second;
            matrix[second].bits |= 1u << first;
        }
    }
    return matrix;
}

} // namespace

bool PairFilter::Meets(const PairFilter& other) const {
    static const LayerMatrix s_matrix = LoadMatrix();
    // Things without a body all share the null pointer, so scenery never pairs with scenery, not
    // even with a trigger there.
    if (body == other.body || !s_matrix[layer].Contains(other.layer))
        return false;
    if (role == Role::Dynamic || other.role == Role::Dynamic) {
        // A dynamic body's triggers are found through its `PartOfDynamic` proxies, so the
        // `Dynamic` object itself turns triggers away.
        const Role partner = role == Role::Dynamic ? other.role : role;
        return partner == Role::Dynamic || partner == Role::Obstacle;
    }
    return role == Role::Trigger || other.role == Role::Trigger;
}

const PairFilter& FilterOf(const void* collisionObject) {
    return *static_cast<const PairFilter*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}
