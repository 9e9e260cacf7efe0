#pragma once

#include "platform/scene/SceneObject.h"

/// Bends the two bones above `end` (its parent and grandparent) so that it lies at `goal`, or as near as they reach.
/// The middle joint points toward `bendDirection`. Both are in world space.
void SolveTwoBoneIK(SceneObject& end, Vector3 goal, Vector3 bendDirection);
