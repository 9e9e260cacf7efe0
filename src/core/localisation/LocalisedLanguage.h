#pragma once

#include "platform/storage/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace NuLocalisation::Localisation {

/// One parsed language file.
class LocalisedLanguage {
public:
    using TextArrays = std::map<std::string, std::vector<std::string>>;

    /// Reads the file's text. A fault is logged, and what was read before it is kept.
    explicit LocalisedLanguage(const std::string& fileText);

    /// The text under a dotted key; nothing when the key names no text.
    std::optional<std::string> GetString(const std::string& key) const;

    int Version() const { return m_version; }
    /// The language id that the file declares; empty when it could not be read.
    const std::string& ID() const { return m_id; }
    /// Texts by name, and groups as nested tables.
    const JsonTable& Strings() const { return m_strings; }
    /// Text arrays by dotted key.
    const TextArrays& Arrays() const { return m_arrays; }

private:
    void Fill(JsonTable& group, const JsonTable& entries, const std::string& path);

    JsonTable m_strings;
    int m_version = 0;
    std::string m_id;
    TextArrays m_arrays;
};

} // namespace NuLocalisation::Localisation
