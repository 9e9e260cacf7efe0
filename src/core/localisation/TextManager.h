#pragma once

#include "core/localisation/LocalisationManager.h"

#include <string>
#include <vector>

namespace NuLocalisation::Localisation {

/// Turns keys such as "SettingsScreen.EmailSubject" into texts of the device's language.
class TextManager {
public:
    /// Makes every look-up give `DEBUG_MISSING_STRING_TEXT`, which shows up the texts that bypass localisation.
    static inline bool DEBUG_TEST_MISSING_STRINGS = false;
    static constexpr const char* DEBUG_MISSING_STRING_TEXT = "_0_";

    /// Starts afresh in the device's language. The core services must be registered.
    void Initialise();
    /// Switches to the device's language.
    void InitializeInGame();

    /// The text, or the fallback text for an unknown key.
    std::string Get(const std::string& key) const;
    /// An entry of a text array.
    std::string Get(const std::string& key, int index) const;
    std::string GetRandom(const std::string& arrayKey) const;
    /// The number of entries in a text array.
    int Count(const std::string& key) const { return m_localisationManager.GetArrayCount(key); }
    std::vector<std::string> GetAll(const std::string& key) const { return m_localisationManager.GetArray(key); }
    /// Whether a text or group of that name stands at the top level.
    bool Contains(const std::string& key) const { return m_localisationManager.ContainsKey(key); }

private:
    LocalisationManager m_localisationManager;
};

} // namespace NuLocalisation::Localisation
