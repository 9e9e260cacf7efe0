/*
 * Loads language files on demand, keeps them by the id each file declares, and points one of them
 * out as the source for look-ups. Choosing a language tries the exact id, then the part before the
 * underscore, then English. Look-ups go to the chosen language and give the fallback text, an
 * empty list or zero when there is none or the key is unknown. A language must therefore be set
 * before texts can be found.
 */
#include "core/localisation/LocalisationManager.h"

#include "platform/math/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

namespace NuLocalisation::Localisation {

namespace {

std::string PathOf(const std::string& languageID) {
    return fmt::format("{}/{}{}", LocalisationManager::FILEFOLDER, LocalisationManager::BASEFILENAME, languageID);
}

} // namespace

void LocalisationManager::SetLanguage(const std::string& languageID) {
    // "pt_BR" gives "pt". An id without an underscore gives itself, which the second branch skips
    // as already tried.
    const std::string base = languageID.substr(0, languageID.find('_'));
    if (IsAvailable(languageID)) {
        m_currentLanguageID = languageID;
    } else if (!base.empty() && base != languageID && IsAvailable(base)) {
        m_currentLanguageID = base;
    } else {
        m_currentLanguageID = DEFAULT_LANGUAGE_ID;
        if (!DoLanguageExist(m_currentLanguageID))
            ReadLanguageFile(m_currentLanguageID);
    }
    // A file is stored under its declared id, which may differ from the one asked for. In that
    // case the look-up would throw without this check, and the previous language stays in use.
    if (DoLanguageExist(m_currentLanguageID))
        m_currentLanguage = m_languages.at(m_currentLanguageID);
}

bool LocalisationManager::IsAvailable(const std::string& languageID) {
    // Reading comes first so that a newer file replaces the loaded one. It also returns false when
    // the loaded version is just as new, hence the second test.
    return ReadLanguageFile(languageID) || DoLanguageExist(languageID);
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageId) {
    const std::optional<std::string> text = Resources::Read(PathOf(languageId));
    if (!text)
        return false;
    const auto language = std::make_shared<const LocalisedLanguage>(*text);
    if (language->ID().empty())
        return false;

    // For a new id this creates a null entry, which the next test lets through to be filled. With
    // version 3 loaded, a file of version 3 or 2 is turned down and version 4 is taken.
    auto& loaded = m_languages[language->ID()];
    if (loaded && loaded->Version() >= language->Version())
        return false;
    // The current language shares ownership of the old object, so look-ups keep using that one
    // until a language is set again.
    loaded = language;
    return true;
}

std::string LocalisationManager::GetString(const std::string& key) const {
    return m_currentLanguage ? m_currentLanguage->GetString(key).value_or(FALLBACK_TEXT) : FALLBACK_TEXT;
}

bool LocalisationManager::ContainsKey(const std::string& key) const {
    return m_currentLanguage && m_currentLanguage->Strings().Contains(key);
}

const std::vector<std::string>* LocalisationManager::FindArray(const std::string& key) const {
    if (!m_currentLanguage)
        return nullptr;
    const auto found = m_currentLanguage->Arrays().find(key);
    // The pointer leads into the current language's own data, so use it at once and do not keep it
    // across a language change.
    return found == m_currentLanguage->Arrays().end() ? nullptr : &found->second;
}

std::vector<std::string> LocalisationManager::GetArray(const std::string& key) const {
    const auto* array = FindArray(key);
    return array ? *array : std::vector<std::string>{};
}

int LocalisationManager::GetArrayCount(const std::string& key) const {
    const auto* array = FindArray(key);
    return array ? static_cast<int>(array->size()) : 0;
}

std::string LocalisationManager::GetArrayEntry(const std::string& key, int index) const {
    const auto* array = FindArray(key);
    return array ? array->at(index) : FALLBACK_TEXT;
}

std::string LocalisationManager::GetArrayRandomEntry(const std::string& key) const {
    const int count = GetArrayCount(key);
    // The count check keeps an empty array away from the entry look-up, which throws for an index
    // outside the array.
    return count > 0 ? GetArrayEntry(key, Random::Shared().Range(0, count)) : FALLBACK_TEXT;
}

void LocalisationManager::SaveLanguageToFile(const std::string& language, const std::string& languageID) {
    Files::MakeDirectory(FILEFOLDER);
    Files::Write(PathOf(languageID), language);
}

} // namespace NuLocalisation::Localisation
