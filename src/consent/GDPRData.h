#pragma once

#include "platform/scene/Component.h"

namespace NuGDPR::GDPR {

/// The consent text, as localisation keys. A new `version` asks everybody again.
struct GDPRData {
    /// A paragraph and the link under it; either may be empty.
    struct BodyLink {
        static void Describe(Fields<BodyLink>& fields);

        std::string bodyKey;
        std::string linkKey;
        std::string link;
    };

    static void Describe(Fields<GDPRData>& fields);

    std::string revokeConsentIosKey;
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    std::string version;
    std::string acceptButton;
    std::string privacyPolicyVersion;
};

} // namespace NuGDPR::GDPR
