#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Url {

/// Escapes a query component: a space becomes "+", and every byte but letters, digits and "-._~" becomes "%XX".
std::string Escape(std::string_view text);

/// The same for a path segment or a "mailto:" field, in which "+" is no space: a space becomes "%20".
std::string EscapeSegment(std::string_view text);

/// What an absolute address is made of.
struct Parts {
    std::string scheme; ///< In lower case.
    std::string host;   ///< Without its port.
};

/// The one decision of whether an address is absolute, which every request and the configuration's check at start
/// take: a scheme, "//" and a host, as the network library reads them. Nothing for any other text, such as one
/// whose host is empty, holds a space or is only a port, a user, a query or a fragment.
std::optional<Parts> Absolute(const std::string& url);

/// The host that an absolute address names, without its port; empty when the text is no such address.
std::string Host(const std::string& url);

/// Whether the address names this machine itself.
bool IsLoopback(const std::string& url);

} // namespace Url
