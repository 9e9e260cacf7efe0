/*
 * Wraps one consent decision in a record and queues it as a PUT to `gdpr`. Both public methods end
 * in the same upload, so a privacy policy decision goes out in the same form as a GDPR one.
 */
#include "server/requests/GDPRServer.h"

namespace NuServer {

void Requests::GDPR::GDPROptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    JsonList consents;
    // Each element is dereferenced, so the list must hold no null.
    for (const auto& element : m_consentList)
        consents.push_back(element->GenerateHashTable(true));
    args.Set("consent_list", std::move(consents));
}

void Requests::GDPR::Update(GDPROptions options, ErrorCallback errorCallback, ResponseCallback successCallback,
                            ResponseCallback cacheCallback) {
    // The options come by value so that these two fields can be overwritten whatever the caller
    // set. A lifetime of 0 keeps a cached answer from standing in for the upload.
    options.requestGroupId.clear();
    options.cacheTimeOut = 0;
    SendRequest({.method = "PUT",
                 .endpoint = "gdpr",
                 .action = "consent",
                 .retryRequestFromDisk = true,
                 .ignoreFrozenRequestsFlag = true},
                options, std::move(errorCallback), std::move(successCallback), std::move(cacheCallback));
}

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time) {
    auto element = std::make_shared<GDPRConsentRecord::Element>();
    element->consentID = version;
    element->status = agreed ? "consented" : "refused";
    element->deviceTime = time;
    Requests::GDPR::Update(Requests::GDPR::GDPROptions({element}), nullptr, nullptr, nullptr);
}

void GDPRServer::UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time) {
    UpdateGDPRAgreed(version, agreed, time);
}

} // namespace NuServer
