/*
 * Works out the poses of a row of meshes once, at creation, and submits them each frame relative
 * to the object. Fields changed after creation therefore do not move the row, except the bob,
 * which is added anew in each frame.
 */
#include "platform/render/MeshScatter.h"

#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/render/DrawList.h"

namespace {

// Over the clock's period of 200 pi seconds this makes 160 whole turns, so the bobbing does not
// jump when the clock wraps.
constexpr float BOB_RADIANS_PER_SECOND = 1.6f;

} // namespace

void MeshScatter::Describe(Fields<MeshScatter>& fields) {
    fields.Base<Renderer>()
        .Add("meshes", &MeshScatter::m_meshes)
        .Add("count", &MeshScatter::m_count)
        .Add("step", &MeshScatter::m_step)
        .Add("spread", &MeshScatter::m_spread)
        .Add("size", &MeshScatter::m_size)
        .Add("sizeSpread", &MeshScatter::m_sizeSpread)
        .Add("turnSpread", &MeshScatter::m_turnSpread)
        .Add("bob", &MeshScatter::m_bob)
        .Add("seed", &MeshScatter::m_seed)
        .Add("castsShadow", &MeshScatter::m_castsShadow);
}

void MeshScatter::OnCreate() {
    // Submit dereferences each mesh unchecked, so the empty ones go first; if none is left no pose
    // is made, and its remainder never divides by zero.
    std::erase(m_meshes, nullptr);
    Random random(static_cast<std::uint64_t>(m_seed));
    const auto within = [&random](float limit) { return random.Range(-limit, limit); };
    for (int i = 0; i < m_count && !m_meshes.empty(); ++i) {
        // The order of the random draws is part of the result: another order would rearrange
        // existing rows.
        const Vector3 offset{within(m_spread.x), within(m_spread.y), within(m_spread.z)};
        const Quaternion turn = Quaternion::Euler(0, within(m_turnSpread), 0);
        // A size of 2 with a spread of 0.25 gives 1.5 to 2.5.
        const float size = m_size * (1 + within(m_sizeSpread));
        m_poses.push_back(Affine::From(m_step * static_cast<float>(i) + offset, turn, Vector3::ONE * size));
    }
}

void MeshScatter::Submit(DrawList& list) const {
    const Affine row = Object().DrawTransform();
    for (std::size_t i = 0; i < m_poses.size(); ++i) {
        Affine pose = row * m_poses[i];
        // Added after the object's transform, so the row's own turn and scale do not affect it;
        // neighbours are 2 radians apart.
        if (m_bob != 0)
            pose.origin.y += m_bob * std::sin(list.seconds * BOB_RADIANS_PER_SECOND + static_cast<float>(i) * 2);
        list.Add(*m_meshes[i % m_meshes.size()], Look(), DrawColor(), pose, m_castsShadow);
    }
}
