#pragma once

#include <cstdint>
#include <string>

namespace NuGDPR::GDPR {

/// One decision in the save store, named by a consent text's version or by `GDPRManager::DEVICE_CONSENT`.
struct StoredConsent {
    bool IsAnswered() const;
    bool Agreed() const;
    /// When it was made, in milliseconds since the Unix epoch; 0 when unknown.
    int64_t Time() const;
    /// Stores the decision and writes it to disk.
    void Store(bool agreed, int64_t time) const;

    std::string consentId;
};

} // namespace NuGDPR::GDPR
