/*
 * Turns a resource name into a clip that holds the file's path, without opening the video itself.
 */
#include "platform/video/VideoClip.h"

#include "platform/storage/Resources.h"

#include <fmt/format.h>

std::shared_ptr<VideoClip> VideoClip::Load(std::string_view name) {
    const std::optional<std::filesystem::path> file = Resources::Locate(name);
    if (!file)
        throw AssetError(fmt::format("{}: there is no such video", name));
    return std::make_shared<VideoClip>(VideoClip{*file});
}
