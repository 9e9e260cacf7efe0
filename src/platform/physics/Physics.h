#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

#include <optional>
#include <span>

/// Asks about the colliders as they stand now, moves made since the last step included. Triggers are passed over.
namespace Physics {

inline constexpr Vector3 GRAVITY{0, -9.81f, 0};

/// Fills `results` with colliders that the sphere touches, the newest as far as they fit, and returns their number.
/// The entries after those are left alone.
int OverlapSphere(Vector3 centre, float radius, std::span<Handle<Collider>> results, LayerMask layers = {});

/// The nearest surface that the ray enters. A collider that it starts inside is not hit.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers = {});
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = {});

/// The shortest move that takes `first` out of `second`; nothing when they are apart. Layers do not matter here.
std::optional<Vector3> Penetration(Collider& first, Collider& second);

/// For the frame loop: simulates one step of that many seconds, then reports the contacts.
void Step(float seconds);
void RegisterComponents();

} // namespace Physics
