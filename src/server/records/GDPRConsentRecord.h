#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// The player's consent decisions as the back end holds them.
struct GDPRConsentRecord : ServerObjectDocument {
    /// One decision.
    struct Element : ServerObjectBase {
        std::string consentID;
        std::string status;     ///< "consented", "refused" or, set by the back end, "admin_revoked".
        int64_t deviceTime = 0; ///< When it was made, in milliseconds since the Unix epoch.

        void AddMappings(ServerObjectMappings& keys) const override {
            keys.Add({
                {"consent_id", "consentID", &Element::consentID, UPLOADABLE},
                {"status", &Element::status, UPLOADABLE},
                {"device_time", "deviceTime", &Element::deviceTime, UPLOADABLE},
            });
        }
    };

    std::vector<std::shared_ptr<Element>> consents;

    void AddMappings(ServerObjectMappings& keys) const override {
        ServerObjectDocument::AddMappings(keys);
        keys.Add({{"consents", &GDPRConsentRecord::consents}});
    }
};

} // namespace NuServer
