#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture.h"

template <class T>
class Fields;

/// How a surface looks. Renderers that name the same material asset share one; a copy is a material
/// of its own.
struct Material {
    enum class Kind {
        LIT,   ///< Sun and sky light over the mesh's own colours.
        FOAM,  ///< A bubbly ball in the mesh's bounds, which melts into the balls it touches.
        WATER, ///< Moving ripples, on a level mesh.
        SKY    ///< The backdrop, and the light and haze of the whole scene.
    };

    static void Describe(Fields<Material>& fields);

    Kind kind = Kind::LIT;
    /// The main colour: shallow water, the sky overhead. A lit surface with alpha below 1 is see-through.
    Color color{1, 1, 1, 1};
    /// Foam's shaded side (multiplying `color`), water's depths, the sky at the horizon.
    Color secondColor{0.72f, 0.84f, 1, 1};
    /// Strength of the sun's highlight, or of the bright lines on water; 0 to 1.
    float gloss = 0;
    /// How far the surface ignores light and shade; 0 to 1.
    float glow = 0;
    /// Side of the squares of a chequer fixed in the world, in units; 0 for none.
    float tileSize = 0;
    /// How much darker every other square is; 0 to 1.
    float tileShade = 0.06f;
    /// What lines and particles are drawn with, in place of their built-in shapes.
    std::shared_ptr<Texture> picture;

    // A sky's light and haze.
    Vector3 toSun{0.22f, 0.78f, -0.6f};
    Color sunLight{0.36f, 0.33f, 0.20f, 1};
    Color skyLight{0.70f, 0.74f, 0.87f, 1};
    Color groundLight{0.70f, 0.68f, 0.80f, 1};
    float hazeStart = 35;
    /// Nothing further from the camera than this is drawn.
    float hazeEnd = 220;
};
