/*
 * Reads content from disk on each call and keeps what must last in the store. AssetAnswer builds
 * on Asset, which applies the override, and then dates each record through the store; the creation
 * keys are plain store records under a kind of their own.
 */
#include "Site.h"

#include "Security.h"

#include <fstream>
#include <sstream>

namespace Backend {
namespace {

constexpr const char* CREATION_KEY_KIND = "creation_key";
constexpr int CREATION_KEY_BYTES = 32;

} // namespace

Site::Site(std::filesystem::path directory, std::filesystem::path assets)
    : m_directory(std::move(directory)), m_assets(std::move(assets)), m_store(m_directory / "state.sqlite") {}

Document Site::Asset(const std::string& path) const {
    Document asset = ReadDocument(m_assets / (path + ".json"));
    if (const auto patch = m_directory / "overrides" / (path + ".json"); exists(patch))
        asset.merge_patch(ReadDocument(patch));
    return asset;
}

Document Site::AssetAnswer(const std::string& path) {
    Document answer = Asset(path);
    for (const char* group : {"hits", "helper_objects"}) {
        if (!answer.contains(group))
            continue;
        // The asset's path is the kind, so equal ids in two assets stay apart. The assignment
        // writes the dated copy back into `answer`.
        for (const auto& record : answer[group].items())
            record.value() = m_store.Save(path, record.key(), record.value());
    }
    return answer;
}

std::optional<std::string> Site::Media(const std::string& fileName) const {
    // Without a slash the name stays a single entry of "Media"; a NUL would cut the path short
    // when the system opens it.
    if (fileName.find_first_of({'/', '\0'}) != std::string::npos)
        return std::nullopt;
    // The assets come first, so their file wins over a generated one of the same name.
    for (const auto& root : {m_assets, m_assets.parent_path() / "generated"})
        if (const auto file = root / "Media" / fileName; is_regular_file(file))
            return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    return std::nullopt;
}

std::string Site::IssueCreationKey(const std::string& playerId) {
    std::string key = RandomToken(CREATION_KEY_BYTES);
    // Issuing again for the same player replaces the earlier key.
    m_store.Save(CREATION_KEY_KIND, playerId, {{"key", key}});
    return key;
}

std::optional<std::string> Site::CreationKey(const std::string& playerId) const {
    const auto record = m_store.Find(CREATION_KEY_KIND, playerId);
    if (!record)
        return std::nullopt;
    return record->at("key").get<std::string>();
}

} // namespace Backend
