#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

/// The cache behind `LoadAsset` (in `platform/content/Fields.h`).
namespace Assets {

/// The asset of that type and resource name, made by `load` when it is not there yet.
std::shared_ptr<void> Share(const std::type_info& type, std::string_view name,
                            const std::function<std::shared_ptr<void>()>& load);

/// Forgets every asset that nothing refers to any more, and says how many that were.
std::size_t UnloadUnused();

} // namespace Assets
