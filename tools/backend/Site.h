#pragma once

#include "Store.h"

namespace Backend {

/// What the routes work on: the service's directory, its records and the content it serves.
class Site {
public:
    Site(std::filesystem::path directory, std::filesystem::path assets);

    /// Where the service keeps its state and its logs.
    const std::filesystem::path& Directory() const { return m_directory; }

    Store& Records() { return m_store; }

    /// The JSON asset of that extension-less path, read afresh so that an edit shows without a restart.
    /// A file of the same path below "overrides/" in the service's directory is merged over it (RFC 7396).
    Document Asset(const std::string& path) const;

    /// An asset that holds a whole answer ("hits", "order", "helper_objects"), every record in it dated by the store.
    Document AssetAnswer(const std::string& path);

    /// A picture or video from "Media/" among the assets or what the build made; none for any other name.
    std::optional<std::string> Media(const std::string& fileName) const;
    /// The address under which those are served, with its closing slash.
    const std::string& MediaUrl() const { return m_mediaUrl; }
    void SetMediaUrl(std::string url) { m_mediaUrl = std::move(url); }

    /// Makes the random key with which a new player signs.
    std::string IssueCreationKey(const std::string& playerId);

    /// The key issued to the player; none for a stranger.
    std::optional<std::string> CreationKey(const std::string& playerId) const;

private:
    std::filesystem::path m_directory;
    std::filesystem::path m_assets;
    Store m_store;
    std::string m_mediaUrl;
};

} // namespace Backend
