/*
 * Paints a small ball once, on the first call, and hands every caller the same texture, so quads
 * that use it can share batches.
 */
#include "platform/render/effects/BallPicture.h"

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/math/Vector2.h"

namespace {

constexpr int SIDE = 64;
constexpr Color SHADED{0.80f, 0.88f, 0.98f, 1};
constexpr Vector2 BRIGHTEST{0, -0.3f};

std::shared_ptr<Texture> PaintBall() {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        const int column = i % SIDE, row = i / SIDE;
        // Pixel centres mapped to -1..1: column 0 lands at -0.984 and column 63 at 0.984.
        const Vector2 at = Vector2{column + 0.5f, row + 0.5f} * (2.0f / SIDE) - Vector2{1, 1};
        // Alpha falls from 1 at radius 0.85 to 0 at 0.97. Scaling the whole colour by it gives the
        // premultiplied form that an RGBA texture holds.
        const Color color = Math::Lerp(Color::WHITE, SHADED, (at - BRIGHTEST).SqrMagnitude() * 0.9f - 0.15f) *
                            Math::InverseLerp(0.97f, 0.85f, at.Magnitude());
        for (const float channel : {color.r, color.g, color.b, color.a})
            pixels.push_back(static_cast<uint8_t>(channel * 255));
    }
    auto picture = std::make_shared<Texture>(SIDE, SIDE);
    picture->SetPixels(pixels.data());
    picture->SetMipmapped(true);
    return picture;
}

} // namespace

const std::shared_ptr<Texture>& BallPicture() {
    static const std::shared_ptr<Texture> s_picture = PaintBall();
    return s_picture;
}
