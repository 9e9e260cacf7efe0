/*
 * Carries a request to the handler of its route and turns the outcome into an answer. RunRoute
 * finds the route, parses the payload, verifies the player where the route asks for it, and calls
 * the handler. Failures on the way travel as exceptions, which Dispatch maps to a status.
 */
#include "Dispatch.h"

#include "Security.h"
#include "routes/Routes.h"

#include <algorithm>

namespace Backend {
namespace {

/// Deeper than any record that the service takes. Copying and writing a document recurse into it, so a text nested
/// much deeper would overflow the stack.
constexpr int MAX_NESTING = 64;

/// Refuses a JSON text that opens more arrays and objects at once than `MAX_NESTING`, before anything parses it.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (inText) {
            // Brackets inside a string do not count. An escaped quote leaves the string open,
            // while in "\\" the second backslash clears the flag, so the last quote closes it.
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inText = true;
        } else if ((c == '[' || c == '{') && ++depth > MAX_NESTING) {
            throw Refusal(400, "Nested too deeply");
        } else if (c == ']' || c == '}') {
            // The floor keeps surplus closing brackets from earning extra depth for later ones.
            depth = std::max(depth - 1, 0);
        }
    }
}

const Route& FindRoute(const Request& request, std::string& object) {
    const size_t lastSegment = request.path.rfind('/') + 1;
    const std::string pattern = request.path.substr(0, lastSegment) + "*";
    for (const Route& route : Routes()) {
        if (route.method == request.method && (route.path == request.path || route.path == pattern)) {
            object = request.path.substr(lastSegment);
            return route;
        }
    }
    throw Refusal(404, "Not found");
}

/// Clients sign their text as ASCII, with a question mark for every other character.
std::string AsSigned(std::string utf8) {
    // Dropping the continuation bytes leaves one byte per character: é is C3 A9, becomes C3, and
    // then a single question mark.
    std::erase_if(utf8, [](unsigned char byte) { return (byte & 0xC0) == 0x80; });
    std::replace_if(
        utf8.begin(), utf8.end(), [](unsigned char byte) { return byte > 0x7F; }, '?');
    return utf8;
}

std::string VerifiedPlayer(const Site& site, const Document& payload) {
    std::string playerId = payload.value("auth_player_id", "");
    const auto key = site.CreationKey(playerId);
    if (!key || !IsSignedWith(*key, AsSigned(payload.at("request_data")), payload.value("request_data_hash", "")))
        throw Refusal(401, "Wrong signature");
    return playerId;
}

Document RunRoute(Site& site, const Request& request) {
    Call call{site, {}, request.body, {}, {}, {}};
    const Route& route = FindRoute(request, call.object);
    RefuseDeepNesting(request.body);
    if (route.access != Access::RAW) {
        call.payload = request.method == "GET" ? Document(request.query) : Document::parse(request.body);
        if (route.access == Access::SIGNED)
            call.playerId = VerifiedPlayer(site, call.payload);
        const std::string& data = call.payload.at("request_data").get_ref<const std::string&>();
        // The arguments are JSON text inside a JSON string, whose brackets the first check
        // skipped, so they need their own check before they are parsed.
        RefuseDeepNesting(data);
        call.args = Document::parse(data).at("args");
    }
    return route.handler(call);
}

Answer Failure(int status, const std::string& message) {
    return {status, ToText({{"status", status}, {"message", message}})};
}

} // namespace

Answer Dispatch(Site& site, const Request& request) {
    try {
        const Document inner = {
            {"status", {{"code", 200}, {"message", "OK"}}}, {"resources", RunRoute(site, request)}, {"time", Now()}};
        return {200, ToText({{"response", ToText(inner)}})};
    } catch (const Refusal& refusal) {
        // Both this type and Document::exception derive from std::exception, so they must be
        // caught before it or they would end as 500.
        return Failure(refusal.status, refusal.what());
    } catch (const Document::exception& malformed) {
        return Failure(400, malformed.what());
    } catch (const std::exception& error) {
        return Failure(500, error.what());
    }
}

} // namespace Backend
