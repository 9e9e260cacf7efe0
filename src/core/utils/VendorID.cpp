#include "core/utils/VendorID.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/device/Device.h"
#include "platform/math/Random.h"

#include <fmt/format.h>

namespace NuCore::Utils {

namespace {

std::string MakeId() {
    const std::string identifier = Device::UniqueIdentifier();
    if (identifier != Device::NO_IDENTIFIER)
        return Encryption::CalculateMD5Hash(identifier);
    const std::string chance = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), Random::Shared().Value());
    return fmt::format("{}:{}", EmbededCoreConfig::ANDROID_PACKAGE_NAME, Encryption::CalculateMD5Hash(chance));
}

} // namespace

std::string VendorID::Get() {
    const auto core = Darivezu::Core();
    if (!core)
        return MakeId();
    std::string id = core->GetString(SaveData::BucketDevice::VENDOR_ID);
    if (id.empty()) {
        id = MakeId();
        core->SetString(SaveData::BucketDevice::VENDOR_ID, id);
    }
    return id;
}

} // namespace NuCore::Utils
