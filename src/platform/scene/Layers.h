#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// The names of the object layers, from the "layers" table of the resource "Engine/Layers".
namespace Layers {

inline constexpr int COUNT = 32;

/// Nothing for an unknown name.
std::optional<int> Find(std::string_view name);
/// Throws `AssetError` for an unknown name.
int Index(std::string_view name);

} // namespace Layers

/// A set of layers, one bit each. Authored as a list of layer names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
};
