/*
 * Turns layer names into indices and bit masks, using a table read once, on the first lookup.
 */
#include "platform/scene/Layers.h"

#include "platform/storage/Resources.h"

#include <fmt/format.h>

std::optional<int> Layers::Find(std::string_view name) {
    static const Json s_layers = Resources::ReadJson("Engine/Layers")["layers"];
    const Json& index = s_layers[name];
    // An index outside the range counts as not found, which keeps it from reaching the shift in
    // `Of`.
    if (!index.IsInteger() || index.AsLong() < 0 || index.AsLong() >= COUNT)
        return {};
    return index.AsInt();
}

int Layers::Index(std::string_view name) {
    if (const std::optional<int> index = Find(name))
        return *index;
    throw AssetError(fmt::format("there is no layer \"{}\"", name));
}

// Layers 0 and 3 give 9; repeated names change nothing, and an unknown one throws.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names)
        mask.bits |= 1u << Layers::Index(name);
    return mask;
}
