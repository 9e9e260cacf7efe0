#include "platform/device/Links.h"

#include "platform/device/Log.h"
#include "platform/sdk/StandIn.h"

#include <SDL.h>

namespace {

bool s_useDesktopOpener = false;

} // namespace

bool Links::Open(const std::string& url) {
    if (url.empty() || url.front() == '-')
        return false;
    StandIn::Record("Links", "Open", url);
    if (!s_useDesktopOpener || SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

void Links::UseDesktopOpener() {
    s_useDesktopOpener = true;
}
