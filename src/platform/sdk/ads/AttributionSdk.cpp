/*
 * Journals the two calls and does nothing else; of the key, only whether it is empty is noted.
 */
#include "platform/sdk/ads/AttributionSdk.h"

#include "platform/sdk/StandIn.h"

namespace {

constexpr const char* SERVICE = "Attribution";

} // namespace

AttributionSdk AttributionSdk::Instance(const std::string& apiKey) {
    StandIn::Record(SERVICE, "Instance", apiKey.empty() ? "no key" : "with key");
    return {};
}

void AttributionSdk::Connect() const {
    StandIn::Record(SERVICE, "Connect");
}
