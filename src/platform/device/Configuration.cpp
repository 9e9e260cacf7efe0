/*
 * Reads a deployment's settings from a JSON object and holds the set in force for the whole
 * program. Load checks each member through Apply, which either stores it or returns a fault that
 * Load turns into an exception, so one bad member rejects the file. Loading does not put the
 * result in force; SetCurrent does that.
 */
#include "platform/device/Configuration.h"

#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace {

Configuration s_current;

// Maps each plain text key to the field it fills, so that Apply needs no branch for each. The
// region is handled apart because its field is optional, and an unset region differs from an empty
// one.
const std::map<std::string, std::string Configuration::*> TEXT_KEYS = {
    {"liveUrl", &Configuration::liveUrl},
    {"uatUrl", &Configuration::uatUrl},
    {"imageUrl", &Configuration::imageUrl},
    {"analyticsUrl", &Configuration::analyticsUrl},
    {"caFile", &Configuration::caFile},
    {"adMediationKey", &Configuration::adMediationKey},
    {"attributionKey", &Configuration::attributionKey},
};

/// The addresses, and whether each is a base to which paths are appended, and so must end in a folder. Any other
/// would leave the game offline without a word.
const std::map<std::string, bool> ADDRESS_KEYS = {
    {"liveUrl", true}, {"uatUrl", true}, {"imageUrl", true}, {"analyticsUrl", false}};

/// Whether the text is an absolute http or https address, as every request takes it.
bool IsWebAddress(const std::string& url, bool isBase) {
    const std::optional<Url::Parts> parts = Url::Absolute(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https") && (!isBase || url.ends_with('/'));
}

const char* AddressFault(bool isBase) {
    return isBase ? "must be an http or https address that ends with \"/\"" : "must be an http or https address";
}

/// Stores one member; returns what is wrong with it, or null.
const char* Apply(Configuration& configuration, const std::string& key, const Json& value) {
    if (key == "graphicsMemoryMb") {
        // The kind is tested before the value is read as an integer. Zero is accepted.
        if (value.GetKind() != Json::Kind::Int || value.AsInt() < 0)
            return "must be a whole number of megabytes";
        configuration.graphicsMemoryMb = value.AsInt();
        return nullptr;
    }
    // Unknown keys are turned down before the type is looked at, so a misspelt key is reported as
    // unknown whatever its value.
    if (key != "region" && !TEXT_KEYS.contains(key))
        return "is not a known key";
    if (!value.IsString())
        return "must be a text";
    // An empty address is let through and leaves the field as empty as if the key were absent.
    if (const auto address = ADDRESS_KEYS.find(key);
        address != ADDRESS_KEYS.end() && !value.AsString().empty() && !IsWebAddress(value.AsString(), address->second))
        return AddressFault(address->second);
    if (key == "region")
        configuration.region = value.AsString();
    else
        configuration.*TEXT_KEYS.at(key) = value.AsString();
    return nullptr;
}

} // namespace

Configuration Configuration::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    const auto document = Json::TryParse(*text);
    if (!document || !document->IsTable())
        throw std::runtime_error(fmt::format("{}: is not a JSON object", file.string()));

    Configuration configuration;
    for (const auto& [key, value] : document->AsTable()) {
        // Dumping the key as JSON quotes and escapes it, which keeps the message on one line even
        // if the key holds a line break.
        if (const char* fault = Apply(configuration, key, value))
            throw std::runtime_error(fmt::format("{}: {} {}", file.string(), Json(key).Dump(), fault));
    }
    // Checked at load, so that a wrong path stops here and not at a later use of the certificates.
    if (!configuration.caFile.empty() && !Files::Read(configuration.caFile))
        throw std::runtime_error(fmt::format("{}: \"caFile\" names a file that cannot be read", file.string()));
    return configuration;
}

const Configuration& Configuration::Current() {
    return s_current;
}

void Configuration::SetCurrent(Configuration configuration) {
    // Assigns into the one shared object, so references handed out earlier by Current see the new
    // values.
    s_current = std::move(configuration);
}
