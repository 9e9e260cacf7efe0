#pragma once

#include <functional>
#include <string>

/// The device's advertising identifier. Stand-in service "AdvertisingId".
namespace AdvertisingId {

using Answer = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

/// Asks for the identifier; the answer comes on a later frame.
void Request(Answer answer);

/// The device's own ad-tracking switch, on at first.
void SetTrackingEnabled(bool enabled);

} // namespace AdvertisingId
