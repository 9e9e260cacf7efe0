#pragma once

#include "server/requests/BaseOptions.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

struct AdsRequests {
    class MopubILDROptions : public BaseOptions {
    public:
        MopubILDROptions(std::string vendorID, std::string impressionData, int64_t deviceTime)
            : m_vendorID(std::move(vendorID)), m_impressionData(std::move(impressionData)), m_deviceTime(deviceTime) {}
        void UpdateArgs(JsonTable& args) const override;

    private:
        std::string m_vendorID;
        std::string m_impressionData;
        int64_t m_deviceTime;
    };

    /// Uploads the revenue data of one ad impression.
    static void MopubILRD(const MopubILDROptions& options, ErrorCallback errorCallback,
                          ResponseCallback successCallback);
};

class AdsServer : public BaseServer {
public:
    AdsServer() : BaseServer(typeid(AdsServer)) {}

    /// Uploads an impression's JSON with the device's id and the time; nobody is told the outcome.
    void SendMopubILRD(const std::string& jsonRepresentation);
};

} // namespace NuServer
