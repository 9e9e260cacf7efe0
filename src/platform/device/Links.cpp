#include "platform/device/Links.h"

#include "platform/device/Log.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Ascii.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace {

/// The web, mail, and the store's own scheme, in which its pages are given. Anything else, a file or a script, is no
/// business of a link from the settings or from an ad.
constexpr std::array<std::string_view, 4> SCHEMES = {"http", "https", "mailto", "market"};

bool s_useDesktopOpener = false;

/// The scheme in lower case; empty when the address has none.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    return colon == std::string_view::npos ? "" : Ascii::ToLower(url.substr(0, colon));
}

} // namespace

bool Links::Open(const std::string& url) {
    if (url.empty() || url.front() == '-')
        return false;
    if (const std::string scheme = SchemeOf(url); std::ranges::find(SCHEMES, scheme) == SCHEMES.end()) {
        Log::Warning("Refused a link that is not for the web, mail or the store (scheme \"{}\")", scheme);
        return false;
    }
    StandIn::Record("Links", "Open", url);
    if (!s_useDesktopOpener || SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

void Links::UseDesktopOpener() {
    s_useDesktopOpener = true;
}
