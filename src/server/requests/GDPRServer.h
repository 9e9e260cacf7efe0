#pragma once

#include "server/records/GDPRConsentRecord.h"
#include "server/requests/BaseOptions.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

namespace Requests {

struct GDPR {
    class GDPROptions : public BaseOptions {
    public:
        using ConsentList = std::vector<std::shared_ptr<GDPRConsentRecord::Element>>;

        explicit GDPROptions(ConsentList consentList) : m_consentList(std::move(consentList)) {}
        void UpdateArgs(JsonTable& args) const override;

    private:
        ConsentList m_consentList;
    };

    /// Uploads decisions, also during a freeze and after a restart. No cached answer ever replaces the upload.
    static void Update(GDPROptions options, ErrorCallback errorCallback, ResponseCallback successCallback,
                       ResponseCallback cacheCallback);
};

} // namespace Requests

/// Sends the player's consent decisions; nobody is told the outcome. Times are milliseconds since the Unix epoch.
class GDPRServer : public BaseServer {
public:
    GDPRServer() : BaseServer(typeid(GDPRServer)) {}

    void UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time);
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time);
};

} // namespace NuServer
