/*
 * Reads and writes one consent decision as two values, a flag and a time, both filed under
 * consentId.
 */
#include "consent/StoredConsent.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"

namespace NuGDPR::GDPR {

using NuCore::SaveData::BucketGDPR;

// Reading the flag as a number lets -1 stand for no entry. Agreed cannot tell that case from a
// refusal, as it returns false for both.
bool StoredConsent::IsAnswered() const {
    return Darivezu::Core()->GetInt(BucketGDPR::AGREED, -1, consentId) != -1;
}

bool StoredConsent::Agreed() const {
    return Darivezu::Core()->GetBool(BucketGDPR::AGREED, false, consentId);
}

int64_t StoredConsent::Time() const {
    return Darivezu::Core()->GetLong(BucketGDPR::TIME_AGREED, 0, consentId);
}

void StoredConsent::Store(bool agreed, int64_t time) const {
    Darivezu::Core()->SetBool(BucketGDPR::AGREED, agreed, consentId);
    Darivezu::Core()->SetLong(BucketGDPR::TIME_AGREED, time, consentId);
    Darivezu::Core()->SaveBucketData();
}

} // namespace NuGDPR::GDPR
