/*
 * Answers text look-ups in the device's language by passing them to the localisation manager,
 * unless the debug switch replaces the answer. Set-up asks the core services for the language
 * code, so they have to exist first.
 */
#include "core/localisation/TextManager.h"

#include "core/facade/CoreAccess.h"

namespace NuLocalisation::Localisation {

void TextManager::Initialise() {
    // Drops all loaded languages, so their files are read afresh. Calling the in-game variant
    // alone keeps them and takes a file only if its version is higher.
    m_localisationManager = {};
    InitializeInGame();
}

void TextManager::InitializeInGame() {
    m_localisationManager.SetLanguage(NuCore::Darivezu::Core()->DeviceGetLanguageCode());
}

std::string TextManager::Get(const std::string& key) const {
    return DEBUG_TEST_MISSING_STRINGS ? DEBUG_MISSING_STRING_TEXT : m_localisationManager.GetString(key);
}

std::string TextManager::Get(const std::string& key, int index) const {
    return DEBUG_TEST_MISSING_STRINGS ? DEBUG_MISSING_STRING_TEXT : m_localisationManager.GetArrayEntry(key, index);
}

std::string TextManager::GetRandom(const std::string& arrayKey) const {
    return DEBUG_TEST_MISSING_STRINGS ? DEBUG_MISSING_STRING_TEXT : m_localisationManager.GetArrayRandomEntry(arrayKey);
}

} // namespace NuLocalisation::Localisation
