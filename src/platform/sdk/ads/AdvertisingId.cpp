/*
 * Answers each request on a later frame with an identifier derived from the device's own and the
 * current state of the tracking switch.
 */
#include "platform/sdk/ads/AdvertisingId.h"

#include "platform/device/Device.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Ascii.h"
#include "platform/storage/encoding/Digest.h"

namespace {

bool s_trackingEnabled = true;

/// Shaped like a real identifier, and the same on every run on this device.
std::string Identifier() {
    std::string digits = Ascii::ToLower(Digest::ToHex(Digest::Md5("advertising " + Device::UniqueIdentifier())));
    // Each position counts the hyphens already put in, so 32 digits fall into groups of 8, 4, 4, 4
    // and 12.
    for (const size_t position : {8, 13, 18, 23})
        digits.insert(position, "-");
    return digits;
}

} // namespace

void AdvertisingId::Request(Answer answer) {
    StandIn::Record("AdvertisingId", "Request");
    // The switch is read when the answer runs, so a change made after the request still shows in
    // it.
    StandIn::AnswerLater([answer = std::move(answer)] { answer(Identifier(), s_trackingEnabled, ""); });
}

void AdvertisingId::SetTrackingEnabled(bool enabled) {
    s_trackingEnabled = enabled;
}
