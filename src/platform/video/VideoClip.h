#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

/// A video that comes with the program. Authored as the resource name of its file.
struct VideoClip {
    /// Throws `AssetError` when there is no such resource. Whether it decodes shows once it is played.
    static std::shared_ptr<VideoClip> Load(std::string_view name);

    std::filesystem::path file;
};
