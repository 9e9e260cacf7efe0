#pragma once

#include "core/facade/Darivezu.h"
#include "core/localisation/TextManager.h"

namespace NuCore {

/// The texts of the player's language.
class Darivezu::LocalisationAccess : public Tracked {
public:
    explicit LocalisationAccess(NuLocalisation::Localisation::TextManager& textManager) : m_textManager(textManager) {}

    /// The text of a dotted key, or the fallback text.
    std::string GetLocalisedString(const std::string& key) const { return m_textManager.Get(key); }

private:
    NuLocalisation::Localisation::TextManager& m_textManager;
};

} // namespace NuCore
