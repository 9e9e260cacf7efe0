/*
 * Escapes text for addresses and takes addresses apart with libcurl's own parser, so that checks
 * here agree with what a request will do. `Host` and `IsLoopback` both build on `Absolute`, and
 * for text that it rejects they give an empty host and false.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <optional>

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Spelled out because `isalnum` depends on the locale and is undefined for negative values
        // of `char`.
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Url::EscapeSegment(std::string_view text) {
    std::string segment;
    // A "+" in the text is already "%2B" by now, so any left stands for a space: "a b+c" becomes
    // "a+b%2Bc", then "a%20b%2Bc".
    for (const char c : Escape(text))
        segment += c == '+' ? "%20" : std::string(1, c);
    return segment;
}

std::optional<Url::Parts> Url::Absolute(const std::string& url) {
    // The library also reads "http:/host" and "http:///host" as naming a host, which no one would mean.
    const size_t scheme = url.find(':');
    // The order matters: only once "://" has matched is `scheme + 3` sure to be within the string,
    // as `compare` requires.
    if (scheme == std::string::npos || url.compare(scheme, 3, "://") != 0 || url.compare(scheme + 3, 1, "/") == 0)
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        std::string value;
        if (curl_url_get(parsed.get(), which, &text, 0) == CURLUE_OK)
            value = text;
        curl_free(text);
        return value;
    };
    Parts parts{part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
    if (parts.scheme.empty() || parts.host.empty())
        return std::nullopt;
    return parts;
}

std::string Url::Host(const std::string& url) {
    const std::optional<Parts> parts = Absolute(url);
    return parts ? parts->host : "";
}

bool Url::IsLoopback(const std::string& url) {
    const std::string host = Host(url);
    // Without this test, a name such as "127.example" would pass for loopback. An empty host
    // passes it, but fails on the "127." prefix.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}
