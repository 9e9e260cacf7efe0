#pragma once

#include <optional>
#include <string>
#include <vector>

/// The player's language and country.
namespace Locale {

/// The languages that the player reads, best first, as tags such as "en-GB". Never empty.
std::vector<std::string> LanguageTags();

/// The configured region, or else the locale's country code; empty when neither names one.
std::string Region();

/// What the speakers of a tag's language call it, without the region; nothing for an unknown language.
std::optional<std::string> NativeLanguageName(const std::string& tag);

/// The full name of a month, 1 to 12, in the player's language.
std::string MonthName(int month);

} // namespace Locale
