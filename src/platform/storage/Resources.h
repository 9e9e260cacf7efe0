#pragma once

#include "platform/storage/Json.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// An asset that is missing or wrong. The message names the file, and the object and field where there are any.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The read-only files that come with the program: `assets/` and the build's `generated/`, both beside it. What the
/// build bakes from an asset, such as a picture rasterised ahead, has the asset's name and stands in for it.
/// A resource is named by its path without the extension, in any case. Names are only looked up in an index,
/// so no text can reach a file beyond it. Main thread only.
namespace Resources {

/// The folder that holds the running program.
std::filesystem::path ProgramDirectory();

/// Indexes one more folder; its files win over earlier ones of the same name.
void AddRoot(const std::filesystem::path& folder);

bool Exists(std::string_view name);
/// The resource's file, for a library that wants a path or a reader that goes by the extension.
std::optional<std::filesystem::path> Locate(std::string_view name);
/// The resource's bytes; nothing when there is no such resource or it cannot be read.
std::optional<std::string> Read(std::string_view name);
/// Throws `AssetError` when the resource is missing or malformed.
Json ReadJson(std::string_view name);
/// The names of all resources in and below `folder` (all there are for an empty one), as spelt on disk, sorted.
std::vector<std::string> List(std::string_view folder = {});
/// The one spelling that all spellings of a name share, for use as a cache key.
std::string Key(std::string_view name);

} // namespace Resources
