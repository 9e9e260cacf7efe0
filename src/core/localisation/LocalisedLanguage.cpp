/*
 * Parses a language file into two stores: nested tables for single texts and a flat map for text
 * arrays. A text is found by walking the tables along its dotted key, while an array is found by
 * its whole key in one step.
 */
#include "core/localisation/LocalisedLanguage.h"

#include "core/utils/JsonSerializer.h"
#include "platform/device/Log.h"
#include "platform/storage/Utf8.h"

namespace NuLocalisation::Localisation {

LocalisedLanguage::LocalisedLanguage(const std::string& fileText) {
    try {
        const Json root = NuCore::Utils::JsonSerializer::JsonDecode(Utf8::WithoutByteOrderMark(fileText));
        // Version and id are read before the texts, so a fault within the texts still leaves an
        // identified language with the entries read so far.
        m_version = root["version"].AsInt();
        m_id = root["locale"].AsString();
        Fill(m_strings, root["text"].AsTable(), "");
    } catch (const JsonError& error) {
        Log::Info("The text file is not in JSON format, {}", error.what());
    }
}

// Recurses with the matching output table and the path so far. For {"Shop": {"Tips": ["a", "b"]}}
// it makes an empty group "Shop" and files both texts under "Shop.Tips" in the array map.
void LocalisedLanguage::Fill(JsonTable& group, const JsonTable& entries, const std::string& path) {
    for (const auto& [name, value] : entries) {
        const std::string key = path.empty() ? name : path + "." + name;
        if (value.IsTable()) {
            Fill(group.Set(name, JsonTable{}).AsTable(), value.AsTable(), key);
        } else if (value.IsList()) {
            std::vector<std::string> texts;
            for (const Json& element : value.AsList())
                texts.push_back(element.AsString());
            m_arrays[key] = std::move(texts);
        } else {
            group.Set(name, value.AsString());
        }
    }
}

std::optional<std::string> LocalisedLanguage::GetString(const std::string& key) const {
    const JsonTable* group = &m_strings;
    std::string_view rest = key;
    // Each pass enters one group: "Shop.Title" goes into "Shop" and leaves "Title" for the final
    // look-up. A name that itself contains a dot can't be reached this way.
    for (size_t dot = rest.find('.'); dot != rest.npos; dot = rest.find('.')) {
        const Json& inner = group->Get(rest.substr(0, dot));
        if (!inner.IsTable())
            return std::nullopt;
        group = &inner.AsTable();
        rest.remove_prefix(dot + 1);
    }
    const Json& text = group->Get(rest);
    // A key that ends on a group gives nothing.
    return text.IsString() ? std::optional(text.AsString()) : std::nullopt;
}

} // namespace NuLocalisation::Localisation
