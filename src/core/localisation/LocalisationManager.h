#pragma once

#include "core/localisation/LocalisedLanguage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NuLocalisation::Localisation {

/// The loaded languages, one of which answers look-ups.
class LocalisationManager {
public:
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* FILEFOLDER = "Configs/Localisation";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEEXTENSION = ".txt";

    /// Sets the current id back to English without reading anything.
    void Initialize() { m_currentLanguageID = DEFAULT_LANGUAGE_ID; }
    /// Uses that language, else its base ("pt" for "pt_BR"), else English.
    void SetLanguage(const std::string& languageID);
    void SetCurrentLanguage(const std::string& languageID) { SetLanguage(languageID); }

    /// Loads a language's file under the id that the file declares. False when there is no usable file, or when
    /// the same or a higher version is loaded already.
    bool ReadLanguageFile(const std::string& languageId);
    /// Whether the language is loaded.
    bool DoLanguageExist(const std::string& languageID) const { return m_languages.contains(languageID); }
    /// 0 without a current language.
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

    /// The text under a dotted key, or the fallback text.
    std::string GetString(const std::string& key) const;
    /// Tests the top level only: a dotted key is not resolved.
    bool ContainsKey(const std::string& key) const;

    /// Empty for an unknown key.
    std::vector<std::string> GetArray(const std::string& key) const;
    int GetArrayCount(const std::string& key) const;
    /// The fallback text for an unknown key; throws `std::out_of_range` for an index outside the array.
    std::string GetArrayEntry(const std::string& key, int index) const;
    /// The fallback text for an unknown key or an empty array.
    std::string GetArrayRandomEntry(const std::string& key) const;

    /// An authoring aid: writes a language's text below the working directory.
    static void SaveLanguageToFile(const std::string& language, const std::string& languageID);

private:
    const std::vector<std::string>* FindArray(const std::string& key) const;
    bool IsAvailable(const std::string& languageID);

    std::string m_currentLanguageID = DEFAULT_LANGUAGE_ID;
    std::map<std::string, std::shared_ptr<const LocalisedLanguage>> m_languages;
    std::shared_ptr<const LocalisedLanguage> m_currentLanguage;
};

} // namespace NuLocalisation::Localisation
