#pragma once

#include <string>

/// Facts about the machine, which calls itself an Android device.
namespace Device {

/// What `UniqueIdentifier` gives on a device that has none.
constexpr const char* NO_IDENTIFIER = "n/a";

/// A text that is the same on every run on this device, and from which the machine cannot be recognised elsewhere.
std::string UniqueIdentifier();

std::string Model();
std::string OperatingSystem();
std::string ProcessorType();
int SystemMemoryMb();

/// The configured size, or else a quarter of the system's memory.
int GraphicsMemoryMb();

/// Asks the system to keep the app running while it is in the background, as a video that plays on needs. An Android
/// device pauses the app all the same, and so does this one; the request is recorded under the stand-in "Device".
void SetRunInBackground(bool run);

} // namespace Device
