/*
 * Answers questions about the machine from Linux system files, uname and sysconf, asking anew on
 * each call and keeping nothing. Only the graphics memory can be overridden by the configuration.
 */
#include "platform/device/Device.h"

#include "platform/device/Configuration.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Files.h"
#include "platform/storage/encoding/Digest.h"

#include <fmt/format.h>

#include <sys/utsname.h>
#include <unistd.h>

namespace {

std::string FirstLineOf(const char* file) {
    // An unreadable file counts as an empty one, which the callers turn into their fallback.
    // Cutting at the line break keeps it out of the result.
    const std::string text = Files::Read(file).value_or("");
    return text.substr(0, text.find('\n'));
}

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string Device::UniqueIdentifier() {
    const std::string machine = FirstLineOf("/etc/machine-id");
    return machine.empty() ? NO_IDENTIFIER : Digest::ToHex(Digest::HmacSha256(machine, "crestrider"));
}

std::string Device::Model() {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("Android ({} {})", kernel.sysname, kernel.release);
}

std::string Device::ProcessorType() {
    return Kernel().machine;
}

int Device::SystemMemoryMb() {
    // The product is taken in 64 bits, as bytes overflow an int from 2 GiB on; the shift by 20
    // turns them into megabytes. 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>((int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
}

int Device::GraphicsMemoryMb() {
    return Configuration::Current().graphicsMemoryMb.value_or(SystemMemoryMb() / 4);
}

void Device::SetRunInBackground(bool run) {
    StandIn::Record("Device", "SetRunInBackground", run);
}
