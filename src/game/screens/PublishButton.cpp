/*
 * Decides on start whether the button has anywhere to lead: without a link it hides, otherwise it
 * fetches the banner, and a press is reported before the link opens.
 */
#include "game/screens/PublishButton.h"

#include "analytics/named/Events.h"
#include "core/facade/Nuvora.h"
#include "platform/content/Fields.h"
#include "platform/device/Links.h"
#include "platform/ui/Image.h"
#include "server/Server.h"
#include "settings/blocks/ServiceSettings.h"

void PublishButton::Describe(Fields<PublishButton>& fields) {
    fields.Add("banner", &PublishButton::m_banner).Action("OnPublishPressed", &PublishButton::OnPublishPressed);
}

std::string PublishButton::GetURL() {
    return Nuvora::GetGameSettings()->links->publishingLink;
}

void PublishButton::LoadImage() {
    const std::string path = Nuvora::GetGameSettings()->links->publishingBannerURI;
    // The setting is a path below the server's base address, so an empty one would request the
    // bare base; the authored picture stays instead.
    if (!path.empty())
        ImageRequest(
            NuServer::Server::S3URL() + path,
            [this](const NuCore::Utils::WebImage::ServerImage& image) { m_banner->SetPicture(image.texture); }, {}, {},
            "PublishingBanner");
}

void PublishButton::OnPublishPressed() {
    // Sent first, as opening a link can put the game in the background.
    Nuvora::SendEvent(NuAnalytics::Events::SETTINGS_PUBLISH_PRESSED);
    Links::Open(GetURL());
}

void PublishButton::OnStart() {
    if (GetURL().empty())
        Object().SetActive(false);
    else
        LoadImage();
}
