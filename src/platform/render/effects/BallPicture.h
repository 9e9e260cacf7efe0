#pragma once

#include "platform/render/Texture.h"

/// A softly shaded white ball: a particle as it is, and a tube when a slice of it is drawn along a line.
const std::shared_ptr<Texture>& BallPicture();
