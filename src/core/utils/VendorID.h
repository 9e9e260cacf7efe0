#pragma once

#include <string>

namespace NuCore::Utils {

class VendorID {
public:
    /// The device's id: the same for the life of the install and, on a device with an identifier, across reinstalls.
    static std::string Get();
};

} // namespace NuCore::Utils
