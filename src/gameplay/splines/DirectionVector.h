#pragma once

#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace NuGameplay {

/// One of an object's own six directions.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

/// How assets spell them.
inline const std::vector<std::string> DIRECTION_NAMES = {"Up", "Down", "Forward", "Backward", "Left", "Right"};

/// That direction of the object, in the world.
inline Vector3 DirectionOf(const Transform& object, DirectionVector direction) {
    constexpr Vector3 AXES[] = {Vector3::UP,   Vector3::DOWN, Vector3::FORWARD,
                                Vector3::BACK, Vector3::LEFT, Vector3::RIGHT};
    return object.TransformDirection(AXES[static_cast<int>(direction)]);
}

} // namespace NuGameplay
