#include "platform/net/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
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
    for (const char c : Escape(text))
        segment += c == '+' ? "%20" : std::string(1, c);
    return segment;
}

std::string Url::Host(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return "";
    std::string host = part;
    curl_free(part);
    return host;
}

bool Url::IsLoopback(const std::string& url) {
    const std::string host = Host(url);
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}
