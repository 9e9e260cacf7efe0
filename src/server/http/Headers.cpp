/*
 * Files header values in lists under a normalised name, so that lookups ignore case and outer
 * spaces. Adding and setting create a missing list, while reading a single value leaves the map as
 * it was.
 */
#include "server/http/Headers.h"

#include "platform/storage/Ascii.h"

namespace HTTP {
namespace {

// " Content-Type" and "content-type" both become "content-type".
std::string KeyOf(const std::string& name) {
    return Ascii::ToLower(Ascii::Trim(name));
}

} // namespace

void Headers::AddHeader(const std::string& name, const std::string& value) {
    GetHeaders(name).emplace_back(Ascii::Trim(value));
}

void Headers::SetHeader(const std::string& name, const std::string& value) {
    GetHeaders(name) = {std::string(Ascii::Trim(value))};
}

std::string Headers::GetHeader(const std::string& name) const {
    const auto values = headers.find(KeyOf(name));
    // A list can be present yet empty, since `GetHeaders(name)` makes one without a value.
    return values == headers.end() || values->second.empty() ? "" : values->second.back();
}

std::vector<std::string> Headers::GetHeaders() const {
    std::vector<std::string> lines;
    // Names come out in sorted order, the values of one name in list order.
    for (const auto& [name, values] : headers)
        for (const std::string& value : values)
            lines.push_back(name + ": " + value);
    return lines;
}

std::vector<std::string>& Headers::GetHeaders(const std::string& name) {
    return headers[KeyOf(name)];
}

} // namespace HTTP
