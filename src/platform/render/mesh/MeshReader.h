#pragma once

#include "platform/render/mesh/Geometry.h"
#include "platform/storage/Json.h"

enum class MeshDetail { FINE, COARSE };

/// Builds the triangles of a mesh description. Throws `AssetError` for a wrong one.
Geometry ReadMesh(const Json& description, MeshDetail detail);
