/*
 * Works out the player's language and region from SDL's preferred locales, and uses ICU for names
 * in that language. Region and MonthName both go by the first language tag, and rely on
 * LanguageTags never returning an empty list.
 */
#include "platform/device/Locale.h"

#include "platform/device/Configuration.h"

#include <SDL.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <stdexcept>

namespace {

icu::Locale FromTag(const std::string& tag) {
    // The status is dropped; callers judge the locale by what it yields.
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(tag, status);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::vector<std::string> Locale::LanguageTags() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends the list with an entry whose language is null, and returns null itself when it
    // knows no locales.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        const std::string language = locale->language;
        // "C" and "POSIX" name the absence of a locale, not a language. If nothing else is listed,
        // "en" stands in.
        if (language != "C" && language != "POSIX")
            tags.push_back(locale->country ? language + "-" + locale->country : language);
    }
    SDL_free(locales);
    if (tags.empty())
        tags.emplace_back("en");
    return tags;
}

std::string Locale::Region() {
    if (const auto& region = Configuration::Current().region)
        return *region;
    const std::string tag = LanguageTags().front();
    const size_t dash = tag.find('-');
    // "en-GB" gives "GB"; a bare "en" gives an empty text.
    return dash == std::string::npos ? "" : tag.substr(dash + 1);
}

std::optional<std::string> Locale::NativeLanguageName(const std::string& tag) {
    const icu::Locale locale = FromTag(tag);
    // ICU gives an empty three-letter code for a language it does not know.
    if (*locale.getISO3Language() == '\0')
        return std::nullopt;
    icu::UnicodeString name;
    return ToUtf8(locale.getDisplayLanguage(locale, name));
}

std::string Locale::MonthName(int month) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(FromTag(LanguageTags().front()), status);
    int32_t count = 0;
    const icu::UnicodeString* names = U_SUCCESS(status) ? symbols.getMonths(count) : nullptr;
    // The count stays 0 when ICU fails, so this check also keeps the null array from being read.
    if (month < 1 || month > count)
        throw std::out_of_range("No such month");
    return ToUtf8(names[month - 1]);
}
