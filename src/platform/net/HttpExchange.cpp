/*
 * Runs one request through a libcurl easy handle and records its outcome in a shared
 * `HttpTransfer`. `Start` checks the address, sets the limits and the message and joins the multi
 * handle; from then on libcurl calls `OnHeader` and `OnBody` as the answer comes. A callback does
 * not end the exchange itself: it returns an error, and `Finish`, called later with libcurl's
 * result, tells a refusal from other failures. Only `Finish` and `Fail` mark the transfer done,
 * and the status and body are published there.
 */
#include "platform/net/HttpExchange.h"

#include "platform/device/Configuration.h"
#include "platform/math/Math.h"
#include "platform/net/Url.h"
#include "platform/storage/Ascii.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// These are `long` because `curl_easy_setopt` is variadic: it reads a number as a `long` and
// converts nothing.
constexpr long CONNECT_SECONDS = 15;
constexpr long STALL_SECONDS = 30;
/// The stall limit alone would let a server that sends a byte a second hold an exchange for ever.
constexpr float WHOLE_EXCHANGE_SECONDS = 120;
constexpr long MAX_REDIRECTS = 8;

/// Whether an answer that came over HTTPS redirects to plain HTTP. libcurl's own rule knows only the first address.
bool LeadsDownward(CURL* easy, std::string_view location) {
    const char* scheme = nullptr;
    // This is the scheme of the latest connection, so a chain of HTTP, HTTPS, HTTP is caught at
    // its last step. A relative location names no scheme and passes.
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 3 && scheme && Ascii::ToLower(scheme) == "https" &&
           Ascii::ToLower(location).starts_with("http:");
}

/// The length that a Content-Length header gives, also as a list of one number repeated, as a proxy may send it;
/// nothing when the value is anything else.
std::optional<uint64_t> ReadLength(std::string_view value) {
    std::optional<uint64_t> length;
    // For "5, 5" the parts are "5" up to index 1 and "5" up to the end, 4; `start` is then 5 and
    // the loop ends. The `<=` gives an empty value, or the end of "5,", one more turn, in which
    // the empty part is refused.
    for (size_t start = 0; start <= value.size();) {
        const size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view part = Ascii::Trim(value.substr(start, comma - start));
        uint64_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // `from_chars` takes no sign for an unsigned number and reports overflow, so "-5" and a
        // number beyond 64 bits are refused too.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || (length && *length != number))
            return std::nullopt;
        length = number;
        start = comma + 1;
    }
    return length;
}

} // namespace

HttpExchange::HttpExchange(HttpRequest request, HttpClient::Completion onDone)
    : m_request(std::move(request)), m_onDone(std::move(onDone)) {}

HttpExchange::~HttpExchange() {
    // The handle leaves the multi handle before it is cleaned up. After `Fail` it has left
    // already, and removing it again does nothing.
    if (m_easy) {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }
    // Freed last, because libcurl uses the list without copying it.
    curl_slist_free_all(m_headers);
}

void HttpExchange::Start(void* multi) {
    // The library would take the first word of a bare path for a host, and ask the name service about it.
    if (!Url::Absolute(m_request.url))
        return Fail("Not an absolute address", true);
    m_multi = multi;
    if (!m_request.bodyFile.empty())
        m_bodyDraft.emplace(m_request.bodyFile);
    m_easy = curl_easy_init();
    // `Perform` reads this pointer back to find the exchange, and the callbacks get the same one,
    // so the object must stay where it is until the handle is gone.
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    SetLimits();
    SetMessage();
    if (const CURLMcode result = curl_multi_add_handle(m_multi, m_easy); result != CURLM_OK)
        Fail(curl_multi_strerror(result));
}

void HttpExchange::SetLimits() {
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    // Less than 1 byte a second, for `STALL_SECONDS` on end, counts as a stall.
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    const float seconds = m_request.timeoutSeconds > 0 ? m_request.timeoutSeconds : WHOLE_EXCHANGE_SECONDS;
    // Rounded up, because libcurl takes 0 for no limit: 0.0004 seconds become 1 ms, not 0.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(Math::ToInt64(std::ceil(seconds * 1000.0))));
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // A proxy set in the environment would look for a loopback address on its own machine.
    if (Url::IsLoopback(m_request.url))
        curl_easy_setopt(m_easy, CURLOPT_NOPROXY, Url::Host(m_request.url).c_str());
    if (const std::string& caFile = Configuration::Current().caFile; !caFile.empty()) {
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, caFile.c_str());
        // Without the default directory, only the certificates in `caFile` count.
        curl_easy_setopt(m_easy, CURLOPT_CAPATH, nullptr);
    }
}

void HttpExchange::SetMessage() {
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
    if (!m_request.body.empty() || m_request.method == "POST") {
        // The explicit size lets a body hold zero bytes. libcurl keeps only the pointer to the
        // body, so `m_request.body` must not change while the exchange runs.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body.data());
    }
    // HEAD needs its own option: as a mere custom name, libcurl would still wait for a body. POST
    // follows from the fields set above, and other methods replace just the name, so a PUT still
    // sends its body.
    if (m_request.method == "HEAD")
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    else if (m_request.method != "POST")
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());

    for (const auto& [name, value] : m_request.headers)
        m_headers = curl_slist_append(m_headers, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
}

void HttpExchange::Finish(int result) {
    // Comes first, because libcurl reports a refusal by a callback as a plain write error, which
    // would hide the reason.
    if (!m_refusal.empty()) {
        Fail(std::move(m_refusal));
        m_transfer->isAnswerRefused = true;
        return;
    }
    if (result != CURLE_OK)
        return Fail(curl_easy_strerror(static_cast<CURLcode>(result)),
                    result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT || m_leadsDownward);

    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // The file is committed before the transfer is marked done, so a failure to keep it still ends
    // as a transport failure. At 400 or above the draft is dropped uncommitted.
    if (m_bodyDraft && status < 400 && !m_bodyDraft->Commit())
        return Fail("Cannot keep the answer in " + m_request.bodyFile.string());
    m_bodyDraft.reset();
    m_transfer->status = static_cast<int>(status);
    m_transfer->body = std::move(m_received);
    if (status >= 400)
        m_transfer->error = fmt::format("HTTP status {}", status);
    m_transfer->progress = 1;
    m_transfer->isDone = true;
}

void HttpExchange::Fail(std::string error, bool isAddressRefused) {
    // Null when the address was refused in `Start` or the network was gone before it. Otherwise
    // removal stops libcurl from calling back into this exchange.
    if (m_easy)
        curl_multi_remove_handle(m_multi, m_easy);
    m_bodyDraft.reset();
    m_transfer->status = 0;
    m_transfer->body.clear();
    m_transfer->error = std::move(error);
    m_transfer->isAddressRefused = isAddressRefused;
    m_transfer->progress = 1;
    m_transfer->isDone = true;
}

// Only notes the reason, since libcurl does not allow a handle to be removed from within its
// callbacks. The returned error makes it stop, and `Finish` picks the reason up.
size_t HttpExchange::Refuse(std::string why) {
    m_refusal = std::move(why);
    return CURL_WRITEFUNC_ERROR;
}

void HttpExchange::RunCompletion() const {
    if (m_onDone)
        m_onDone(*m_transfer);
}

size_t HttpExchange::OnBody(char* bytes, size_t, size_t size, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    // Checked before anything is stored: with a limit of 100 and 90 received, a piece of 10 still
    // fits, while one of 11 is refused whole.
    if (self.m_receivedBytes + size > self.m_request.maxBodyBytes)
        return self.Refuse(
            fmt::format("The answer is longer than the {} bytes that it may have", self.m_request.maxBodyBytes));
    if (!self.m_bodyDraft)
        self.m_received.append(bytes, size);
    else if (!self.m_bodyDraft->Append({bytes, size}))
        return CURL_WRITEFUNC_ERROR;
    self.m_receivedBytes += size;
    self.m_transfer->downloadedBytes = self.m_receivedBytes;

    curl_off_t total = 0;
    curl_easy_getinfo(self.m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a known length, progress stays 0 until the exchange ends.
    if (total > 0)
        self.m_transfer->progress = static_cast<float>(self.m_receivedBytes) / static_cast<float>(total);
    return size;
}

size_t HttpExchange::OnHeader(char* bytes, size_t, size_t size, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    const std::string_view line(bytes, size);
    // libcurl passes the status line through here as well. Clearing at each one also keeps a
    // redirect's Content-Length from being compared with that of the final answer.
    if (line.starts_with("HTTP/")) {
        self.m_transfer->headers.clear(); // Those so far belonged to a redirect.
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name = Ascii::ToLower(line.substr(0, colon));
        const auto value = Ascii::Trim(line.substr(colon + 1));
        if (name == "location" && LeadsDownward(self.m_easy, value)) {
            self.m_leadsDownward = true;
            return CURL_WRITEFUNC_ERROR;
        }
        // Must come before the header is stored, because `LengthRefusal` compares the value with
        // the earlier one in the map.
        if (std::string why = name == "content-length" ? self.LengthRefusal(value) : ""; !why.empty())
            return self.Refuse(std::move(why));
        self.m_transfer->headers[name] = value;
    }
    return size;
}

// A length that is no number, or that disagrees with an earlier one, leaves no way to tell where the answer ends,
// and one beyond the limit is not worth reading.
std::string HttpExchange::LengthRefusal(std::string_view value) const {
    const std::optional<uint64_t> length = ReadLength(value);
    const auto earlier = m_transfer->headers.find("content-length");
    // Numbers are compared, not text, so "5" followed by "5, 5" agrees.
    if (!length || (earlier != m_transfer->headers.end() && ReadLength(earlier->second) != length))
        return "The answer gives its length in ways that disagree";
    // The answer to HEAD gives a length but brings no body, so the limit does not apply.
    if (*length > m_request.maxBodyBytes && m_request.method != "HEAD")
        return fmt::format("The answer's {} bytes are more than the {} that it may have", *length,
                           m_request.maxBodyBytes);
    return "";
}
