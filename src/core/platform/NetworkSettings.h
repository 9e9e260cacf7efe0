#pragma once

#include "platform/net/Reachability.h"

namespace NuCore::Network {

class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;

    /// Whether the device reaches no network at all.
    virtual bool IsAirplaneMode() const { return !Reachability::IsOnline(); }
};

} // namespace NuCore::Network
