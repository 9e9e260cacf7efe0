#include "platform/sdk/ProgressionSdk.h"

#include "platform/sdk/StandIn.h"

#include <array>

namespace {

constexpr const char* SERVICE = "Progression";

} // namespace

void ProgressionSdk::Initialise() {
    StandIn::Record(SERVICE, "Initialise");
}

void ProgressionSdk::SendProgressionEvent(Status status, const std::string& outerId, const std::string& middleId,
                                          const std::string& innerId, std::optional<int> score) {
    // Indexed by Status, so the order must follow the enum: COMPLETE is 1 and gives "complete". A
    // status without a name here throws.
    static constexpr std::array NAMES = {"start", "complete", "fail"};
    StandIn::Record(SERVICE, "SendProgressionEvent", NAMES.at(static_cast<size_t>(status)), outerId, middleId, innerId,
                    score ? std::to_string(*score) : "no score");
}

void ProgressionSdk::SendDesignEvent(const std::string& eventId) {
    StandIn::Record(SERVICE, "SendDesignEvent", eventId);
}
