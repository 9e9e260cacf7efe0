#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/mesh/Geometry.h"

/// The solids that meshes are built from. Each is centred on the origin, stands along y and fills a box
/// of `size`; `sides` is the number of faces round that axis.
namespace Shapes {

/// Its edges are rounded to `radius` in `steps` faces.
Geometry Box(Vector3 size, float radius, int steps);
Geometry Sphere(Vector3 size, int sides);
/// `taper` is the width of its top against its bottom, 0 for a cone; its rims are rounded to `radius`,
/// so the largest radius makes a capsule.
Geometry Cylinder(Vector3 size, float taper, float radius, int sides);
/// A ring lying flat, whose tube is `size.y` thick.
Geometry Torus(Vector3 size, int sides);
/// A ramp that rises toward +z.
Geometry Wedge(Vector3 size);
/// One face, looking up.
Geometry Plane(Vector3 size);

/// Spins (radius, height) points, listed from the bottom up the outside, round the y axis. Gentle bends
/// are shaded smooth.
Geometry Lathe(const std::vector<Vector2>& profile, int sides);
/// An (x, y) outline that does not cross itself, `depth` thick along z.
Geometry Extrude(std::vector<Vector2> outline, float depth);

} // namespace Shapes
