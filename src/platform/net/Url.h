#pragma once

#include <string>
#include <string_view>

namespace Url {

/// Escapes a query component: a space becomes "+", and every byte but letters, digits and "-._~" becomes "%XX".
std::string Escape(std::string_view text);

/// The same for a path segment or a "mailto:" field, in which "+" is no space: a space becomes "%20".
std::string EscapeSegment(std::string_view text);

/// The host that an absolute address names, without its port; empty when the text is no such address.
std::string Host(const std::string& url);

/// Whether the address names this machine itself.
bool IsLoopback(const std::string& url);

} // namespace Url
