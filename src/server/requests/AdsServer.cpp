/*
 * Queues one impression's JSON as a POST to `mopub-impressions`. `SendMopubILRD` fills the
 * options, `MopubILRD` passes them on, and `SendRequest` calls back into `UpdateArgs` to write
 * them into the request.
 */
#include "server/requests/AdsServer.h"

#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"

namespace NuServer {

void AdsRequests::MopubILDROptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("vendor_id", m_vendorID);
    // Set as one text, so the JSON travels as a string and not as a nested table.
    args.Set("ildr_response", m_impressionData);
    args.Set("device_time_ms", m_deviceTime);
}

void AdsRequests::MopubILRD(const MopubILDROptions& options, ErrorCallback errorCallback,
                            ResponseCallback successCallback) {
    SendRequest({.method = "POST", .endpoint = "mopub-impressions"}, options, std::move(errorCallback),
                std::move(successCallback));
}

void AdsServer::SendMopubILRD(const std::string& jsonRepresentation) {
    using namespace NuCore::Utils;
    AdsRequests::MopubILRD({VendorID::Get(), jsonRepresentation, TimeUtils::GetEpochTimeMills()}, nullptr, nullptr);
}

} // namespace NuServer
