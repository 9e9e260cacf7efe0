/*
 * Builds the closed records about the player, the install, the session and the device. The
 * player_created record is the fullest: it reads the screen and hardware when it is constructed
 * and derives the device class from the screen's size. The other constructors turn their arguments
 * or build constants into a few fields.
 */
#include "analytics/schemas/PlayerSchemas.h"

#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/EmbededVersion.h"
#include "platform/device/Device.h"
#include "platform/window/Screen.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace NuAnalytics {

using namespace NuCore::Utils;

namespace {

constexpr float LARGEST_PHONE_INCHES = 6.75f;

float ScreenDiagonalInches() {
    // A DPI of 0 has to be caught, since the division would give infinity and the device would
    // count as a tablet. With 1200 by 1600 pixels at 200 DPI the diagonal is 2000 pixels, or 10
    // inches.
    const float dpi = Screen::Dpi();
    return dpi == 0 ? 0 : std::hypot(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / dpi;
}

} // namespace

AdvertisingIDSchema::AdvertisingIDSchema(const std::string& hashedAdvertisingID) : ClosedSchema("hashed_ad_id") {
    SetDictValue(Key::GameAdvertiserID, hashedAdvertisingID);
}

PlayerCreatedSchema::PlayerCreatedSchema(const std::string& countryCode, const std::vector<std::string>& segmentIDs)
    : ClosedSchema("player_created") {
    SetDictValue(Key::GameDevicePlatform, EmbededCoreConfig::AUTH_GAME_EDITION_ID_ANDROID);
    SetDictValue(Key::GameDeviceVersion, EmbededVersion::Version);
    SetDictValue(Key::GameDeviceModel, Device::Model());
    SetDictValue(Key::GameDeviceOS, Device::OperatingSystem());
    SetDictValue(Key::GameDeviceScreenDPI, Screen::Dpi());
    SetDictValue(Key::GameDeviceScreenHeight, Screen::Height());
    SetDictValue(Key::GameDeviceScreenWidth, Screen::Width());
    SetDictValue(Key::GameDeviceSystemMemory, Device::SystemMemoryMb());
    SetDictValue(Key::GameDeviceProcessorType, Device::ProcessorType());
    // The country is left out when it is empty. The segment list below is stored even when it has
    // no entries, as an empty text.
    SetOptionalText(Key::GameDeviceCountry, countryCode);
    SetDictValue(Key::GameSegmentId, fmt::format("{}", fmt::join(segmentIDs, ",")));
    const float inches = ScreenDiagonalInches();
    SetDictValue(Key::GameDeviceScreenSize, inches);
    // The limit itself still counts as a phone: 6.75 gives "MOBILE" and 10 gives "TABLET". An
    // unknown size of 0 also gives "MOBILE".
    SetDictValue(Key::GameDeviceType, inches > LARGEST_PHONE_INCHES ? "TABLET" : "MOBILE");
}

PlayerInstallSchema::PlayerInstallSchema() : ClosedSchema("player_install") {
    SetDictValue(Key::GameDevicePlatform, EmbededCoreConfig::AUTH_GAME_EDITION_ID_ANDROID);
    SetDictValue(Key::GameDeviceVersion, EmbededVersion::Version);
}

PlayerInteractionSchema::PlayerInteractionSchema(const std::string& systemInteractWith, InteractionAction action,
                                                 int value)
    : ClosedSchema("player_interaction") {
    // Follows the order of InteractionAction, so a new action needs its name at the same position:
    // DECLINE is 5 and gives "DECLINE". NONE is written out as text too, and a value past the end
    // makes at() throw.
    static constexpr std::array NAMES = {"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
                                         "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE"};
    SetDictValue(Key::AppActionContext, systemInteractWith);
    SetDictValue(Key::AppActionType, NAMES.at(static_cast<size_t>(action)));
    SetDictValue(Key::AppActionValue, value);
}

PlayerNotificationSchema::PlayerNotificationSchema(PushNotificationAcceptance acceptance)
    : ClosedSchema("player_notification") {
    // Anything other than ACCEPTED is logged as "rejected".
    SetDictValue(Key::AppActionContext, acceptance == PushNotificationAcceptance::ACCEPTED ? "accepted" : "rejected");
}

SessionSchema::SessionSchema(State state) : ClosedSchema("app_session") {
    SetDictValue(Key::AppActionContext, state == State::STARTED ? "STARTED" : "ENDED");
}

} // namespace NuAnalytics
