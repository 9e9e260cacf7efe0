/*
 * Pairs seed inputs with feeders that read an input, write the result and read that again. An
 * input that is refused in the expected way ends a feeder quietly; a broken round trip or an
 * unexpected exception gets out of it. The seeds build on one another: the answers of AnswerSeeds
 * are passed through SnapshotAfter to make streams for NrbfSeeds.
 */
#include "Targets.h"

#include "core/utils/JsonSerializer.h"
#include "gameplay/ghost/GhostData.h"
#include "platform/storage/Resources.h"
#include "platform/storage/encoding/Nrbf.h"
#include "server/Server.h"

#include <optional>
#include <stdexcept>

using NuCore::Utils::JsonSerializer;
using NuGameplay::GhostData;
using NuServer::CacheSerializer;

namespace {

using Inputs = std::vector<std::string>;

// A failed demand leaves the feeder as an exception, unlike a refused input, after which it
// returns normally.
void Demand(bool holds, const char* what) {
    if (!holds)
        throw std::logic_error(what);
}

/// What the reader gives, or nothing when it refuses the input in the way that its callers expect.
template <class Refusal, class Read>
auto Unless(Read read) -> std::optional<decltype(read())> {
    // Catches the one named type and what derives from it. Anything else that the reader throws
    // passes through and so shows up as a failure.
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// Numbers at and beyond the ends of a float's range, and a NUL byte with more after it.
Inputs JsonSeeds() {
    // 3.4028234e38 lies just inside a float's range and -1e39 outside; 1e-400 and -1e400 exceed
    // even a double's. The last seed gives its length, 3 + 1 + 7 = 11, because a string made from
    // the bare literal would end at the NUL.
    return {R"({"a": [1, -2.5e3, 12345678901234, true, false, null], "b\n\u00e9\ud83d\ude00": {"c": "é"}})",
            "[[], {}, 0.1, \"\"]", "[1E-50, -1e39, 3.4028234e38, 1.40129846432482E-45, 1e-400, -1e400]",
            std::string("[1]\0garbage", 11)};
}

void FeedJson(std::string_view input) {
    // If the second read fails, it gives an empty result, which differs from `value`, so that
    // fails the demand too.
    if (const auto value = Json::TryParse(input))
        Demand(Json::TryParse(value->Dump()) == value, "what was read does not come back the same once written");
}

void FeedDialect(std::string_view input) {
    bool success = false;
    const Json value = JsonSerializer::JsonDecode(input, success);
    if (!success)
        return;
    // The parity of the input's length picks the encoder's flag. Both settings get used, and the
    // same input repeats the same run.
    JsonSerializer::JsonDecode(JsonSerializer::JsonEncode(value, input.size() % 2).value(), success);
    Demand(success, "what was read cannot be written and read again");
}

/// Every answer that the local back end serves from an asset, and a sample of those that it builds: the player with
/// their consent, the ledger's with the balances it brings, and a cross-promotion location with its ad. The settings go
/// a block at a time, to stay small.
Inputs AnswerSeeds() {
    // The samples also carry values at the edges: a device time beyond 32 bits and a balance of
    // -2147483648, the lowest that 32 bits hold.
    Inputs seeds{
        R"({"object_id": "p", "p": {"object_type": "player", "object_id": "p", "updated_on": 5, "country": "GB"},
            "consent": {"object_type": "gdpr_consent_record", "object_id": "c",
                        "consents": [{"consent_id": "ads", "status": "consented", "device_time": 1700000000000}]},
            "extra_data": {"creation_key": "k"}})",
        R"({"hits": {"h": {"object_type": "mutation_history_data", "object_id": "h", "current_mutation_index": 3}},
            "order": ["h"],
            "helper_objects": {"b": {"object_type": "bank", "object_id": "b", "balances": {"coins": 250}},
                               "i": {"object_type": "base_inventory", "object_id": "i", "player_id": "p",
                                     "balances": {"hat": 1, "skin": -2147483648}}}})",
        R"({"hits": {"a": {"object_type": "cross_promotion_ad", "object_id": "a", "location_id": "l", "ad_index": 0,
                           "video_url": "http://127.0.0.1:1/Trailer.mp4", "loop_count": 1, "timer_ms": 15000}},
            "order": ["a"],
            "helper_objects": {"l": {"object_type": "cross_promotion_location", "object_id": "l", "mute": true,
                                     "show_ads": true, "custom_settings": {"adsBetween": 2}}}})",
        R"({"hits": {"s": {"object_type": "product", "object_id": "s", "code": "hat", "consumable": true,
                           "costs": [{"value": 250, "related_code": "coins"}], "price": 3, "localizedPrice": "3"}},
            "order": ["s"],
            "helper_objects": {"g": {"object_type": "inventory_group", "object_id": "g", "code": "hats",
                                     "consumable": true}}})"};
    // Assets that do not parse or have no "hits" table are passed over, since they are not whole
    // answers.
    for (const std::string& name : Resources::List("Configs"))
        if (const auto asset = Json::TryParse(Resources::Read(name).value()); asset && (*asset)["hits"].IsTable())
            seeds.push_back(asset->Dump());
    const Json settings = Resources::ReadJson("Configs/GameSettings");
    for (const JsonTable::Member& block : settings.AsTable())
        seeds.push_back(Json(JsonTable{{"settings", JsonTable{block}}}).Dump());
    return seeds;
}

/// The cache file's stream after that answer; nothing for an answer that is refused.
std::optional<std::string> SnapshotAfter(std::string_view resources) {
    // Each input gets a server of its own, rather than one object cache shared from input to
    // input.
    NuServer::Server server;
    NuServer::ServerCache& cache = server.GetServerCache();
    // Parsing happens inside the guarded call, so malformed JSON and an answer that the handler
    // rejects with a JsonError both count as refusals.
    const auto answer = Unless<JsonError>([&] {
        return cache.CreateObjectHandler(Json::Parse(resources).AsTable(), {.request = {.cacheToDisk = true}});
    });
    if (!answer)
        return std::nullopt;

    (*answer)->RemoveDeletedHits();
    const NuServer::ResponseObjectHandler::Stored stored = (*answer)->PrepareForSerialize();
    CacheSerializer snapshot;
    snapshot.cacheRequests.Set("key", stored);
    // The stored request holds just ids, so the records of its hits and helpers must go into the
    // snapshot beside it.
    for (const Inputs& ids : {stored.hitObjectIDs, stored.helperObjectIDs})
        for (const std::string& id : ids) {
            const NuServer::Document record = server.GetObjectFromCache(id);
            record->GenerateHashTable(true);
            snapshot.cacheObjects.Set(id, record);
        }
    return snapshot.Serialize();
}

// An answer that is taken must leave a cache file that the next launch can read.
void FeedAnswer(std::string_view input) {
    // Not wrapped in Unless: refusing a stream that we wrote ourselves is a failure, whatever the
    // exception.
    if (const auto stream = SnapshotAfter(input))
        CacheSerializer::Deserialize(*stream);
}

/// An array of one typed member of each primitive type that our writer never uses, from other writers' files.
std::string OtherPrimitives() {
    // Copies a number as it lies in memory, which suits the format's little-endian numbers on a
    // little-endian machine.
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // Each entry starts with its type code, followed by the value. In the second, code 5 is
    // followed by the length 5 and the five characters of "-12.5". The values 4'000'000'000 and
    // 2^63 do not fit the signed types of their width, so a reader that mixes up signs is caught
    // out.
    const std::string members[] = {"\x03\xE2\x82\xAC",
                                   "\x05\x05-12.5",
                                   "\x0A\xFB",
                                   "\x0C" + bytes(std::int64_t{-600'000'000}),
                                   "\x0D" + bytes(std::int64_t{0x48D1'2345'6789'ABCD}),
                                   "\x0E" + bytes(std::uint16_t{65535}),
                                   "\x0F" + bytes(std::uint32_t{4'000'000'000}),
                                   "\x10" + bytes(std::uint64_t{1} << 63)};
    // The leading zero byte is built by count, since a literal "\0" would give an empty string.
    // The array's length comes from `members`, 8 at present, so an added entry keeps the header
    // right.
    std::string stream = std::string(1, '\0') + bytes(1) + bytes(-1) + bytes(1) + bytes(0) + "\x10" + bytes(1) +
                         bytes(static_cast<std::int32_t>(std::size(members)));
    for (const std::string& member : members)
        stream += "\x08" + member;
    return stream + "\x0B";
}

Inputs NrbfSeeds() {
    Inputs seeds{Nrbf::Write(JsonList{1, std::int64_t{2}, 0.5f, 0.25, true, "text", nullptr, JsonList{1, 2}}),
                 OtherPrimitives()};
    // `value()` throws on a refused answer, so each seed of AnswerSeeds must be one that the cache
    // accepts.
    for (const std::string& answer : AnswerSeeds())
        seeds.push_back(SnapshotAfter(answer).value());
    // Adds a request to `localCache`, which SnapshotAfter leaves unfilled, with a nested list and
    // an empty table among its arguments.
    CacheSerializer pending;
    pending.localCache.Set("key", {.method = "PUT", .requestData = {.args = {{"list", JsonList{1, JsonTable()}}}}});
    seeds.push_back(pending.Serialize());
    return seeds;
}

// The first read may refuse the input with a runtime_error; the second reads our own output and
// may not. The two snapshots are not compared.
void FeedNrbf(std::string_view input) {
    if (const auto snapshot = Unless<std::runtime_error>([&] { return CacheSerializer::Deserialize(input); }))
        CacheSerializer::Deserialize(snapshot->Serialize());
}

Inputs RunSeeds() {
    // A default frame goes before the filled one, so the seed has a frame without metadata as well
    // as one with it.
    const NuGameplay::GhostFrame frame{.position = {1, 2.5f, 3}, .events = 5, .metadata = {{1, 2, 0.5f, {4, 5, 6}}}};
    return {GhostData{.fileName = "Track", .recordingTime = 1.5f, .frames = {{}, frame}}.Serialise()};
}

void FeedRun(std::string_view input) {
    // Parsing our own text again is outside Unless, so a JsonError there is a failure. The
    // comparison covers the number of frames, not their contents.
    if (const auto run = Unless<JsonError>([&] { return GhostData::Parse(input); }))
        Demand(GhostData::Parse(run->Serialise()).frames.size() == run->frames.size(), "frames were lost");
}

} // namespace

std::span<const FuzzTarget> FuzzTargets() {
    // Static, so that the returned span stays valid. The first two targets share their seeds but
    // feed different readers.
    static constexpr FuzzTarget TARGETS[] = {
        {"json", JsonSeeds, FeedJson}, {"dialect", JsonSeeds, FeedDialect}, {"answer", AnswerSeeds, FeedAnswer},
        {"nrbf", NrbfSeeds, FeedNrbf}, {"run", RunSeeds, FeedRun},
    };
    return TARGETS;
}
