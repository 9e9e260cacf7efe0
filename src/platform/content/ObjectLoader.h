#pragma once

#include <string_view>

class Staging;

/// Turns the JSON of scenes and templates (see `docs/content.md`) into staged objects. Throws `AssetError`.
namespace ObjectLoader {

void BuildScene(std::string_view resource, Staging& staging);
void BuildTemplate(std::string_view resource, Staging& staging);

} // namespace ObjectLoader
