#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What a deployment tells the game. No outside host and no key is built in.
struct Configuration {
    std::string liveUrl;
    std::string uatUrl;
    /// The base of the pictures' addresses: http or https, ending with "/".
    std::string imageUrl;
    std::string analyticsUrl;
    /// Certificates to trust in place of the system's.
    std::string caFile;
    std::string adMediationKey;
    std::string attributionKey;
    /// Overrides `Device::GraphicsMemoryMb`.
    std::optional<int> graphicsMemoryMb;
    /// Overrides `Locale::Region`.
    std::optional<std::string> region;

    /// Reads a JSON file. Throws `std::runtime_error` with one line that names the file and the key at fault.
    static Configuration Load(const std::filesystem::path& file);

    /// The configuration in force; empty until start-up sets it.
    static const Configuration& Current();
    static void SetCurrent(Configuration configuration);
};
