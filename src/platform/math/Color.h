/*
 * A plain value type for colours, with arithmetic channel by channel and conversion to and from
 * hex text.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and opacity, 0..1 each, as shown on the screen; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because the type is not complete inside its own body; the values follow
    // the struct.
    static const Color WHITE, BLACK, CLEAR;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// Writes "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // None of the operators clamps, and all of them work on the opacity too: halving a colour also
    // halves its alpha. WithAlpha changes the opacity alone.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
