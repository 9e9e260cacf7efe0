#include "game/runner/GroundShadow.h"

#include "game/runner/Character.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace {

/// The ray starts this far above the runner's feet, so that a foot sunk into foam still finds the foam.
constexpr float RAY_START = 0.5f;
/// Lifts the mark off the surface, so that the two do not flicker through each other.
constexpr float LIFT = 0.03f;
/// The share of its size, and of its darkness, that the mark keeps at the fade height, so that it still shows far
/// below.
constexpr float SMALLEST = 0.5f;
constexpr float FAINTEST = 0.35f;

} // namespace

void GroundShadow::Describe(Fields<GroundShadow>& fields) {
    fields.Add("mark", &GroundShadow::m_mark)
        .Add("groundLayers", &GroundShadow::m_groundLayers)
        .Add("size", &GroundShadow::m_size)
        .Add("fadeHeight", &GroundShadow::m_fadeHeight);
}

void GroundShadow::OnCreate() {
    m_character = GetComponent<Character>();
    m_markRenderer = m_mark->GetComponent<Renderer>();
}

void GroundShadow::OnLateFrame() {
    // Placed from where the runner is drawn, not from where physics has it, or the mark would lag and jitter.
    const Vector3 feet = Object().DrawTransform().origin;
    const std::optional<RayHit> ground =
        m_character && m_character->IsRagdoll()
            ? std::nullopt
            : Physics::Raycast(feet + Vector3::UP * RAY_START, Vector3::DOWN, RAY_START + m_fadeHeight, m_groundLayers);
    m_markRenderer->SetEnabled(ground.has_value());
    if (!ground)
        return;
    const float rise = std::max(ground->distance - RAY_START, 0.0f) / m_fadeHeight;
    const Vector3 place = ground->point + ground->normal * LIFT;
    m_mark->SetLocalPosition(Object().DrawTransform().InverseTransformPoint(place));
    m_mark->SetRotation(Quaternion::FromToRotation(Vector3::UP, ground->normal));
    m_mark->SetLocalScale(Vector3::ONE * (m_size * Math::Lerp(1.0f, SMALLEST, rise)));
    Color color = m_markRenderer->GetColor();
    color.a = Math::Lerp(1.0f, FAINTEST, rise);
    m_markRenderer->SetColor(color);
}
