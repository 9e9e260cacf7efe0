// Bakes the object cache that comes with the app from the answers that the local back end serves.

#include "platform/storage/Files.h"
#include "server/cache/CacheFile.h"
#include "server/cache/CacheSerializer.h"
#include "server/records/Level.h"
#include "server/records/ServerObjectFactory.h"
#include "server/records/WireValues.h"

#include <fmt/format.h>

using namespace NuServer;

namespace {

// Turns each entry into a typed record and puts it in the snapshot. The first bad entry throws,
// naming its id, which stops the bake.
void AddRecords(CacheSerializer& snapshot, const Json& objects) {
    for (const auto& [id, object] : Wire::Table(objects)) {
        const Document record = ServerObjectFactory::CreateInstance(Wire::Text(object["object_type"]));
        if (!record)
            throw std::runtime_error(id + ": unknown \"object_type\"");
        // Parsed before the check below, because the record takes its id from the object's fields.
        record->ParseResponse(object.AsTable());
        if (record->objectID != id)
            throw std::runtime_error(id + ": \"object_id\" differs from its key");
        snapshot.cacheObjects.Set(id, record);
    }
}

// The messages thrown here leave out the file's name; `main` puts it in front.
void AddAnswer(CacheSerializer& snapshot, const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text)
        throw std::runtime_error("cannot be read");
    const Json resources = Json::Parse(*text);
    AddRecords(snapshot, resources["hits"]);
    AddRecords(snapshot, resources["helper_objects"]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: crestrider-bakecache OUTPUT ANSWER.json...\n");
        return 2;
    }
    // Done before the first answer is read, as AddRecords stops at a type that the factory does
    // not know.
    GameRequests::RegisterLevelRecords();
    // One snapshot gathers the records of all answers. It is written after the last has been read,
    // so a refused answer leaves the output file untouched.
    CacheSerializer snapshot;
    for (int i = 2; i < argc; ++i) {
        try {
            AddAnswer(snapshot, argv[i]);
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "{}: {}\n", argv[i], error.what());
            return 1;
        }
    }
    const std::filesystem::path output = argv[1];
    create_directories(output.parent_path());
    if (!Files::Write(output, CacheFile::Pack(snapshot.Serialize())))
        return 1;
    permissions(output, std::filesystem::perms(0644)); // a resource, not the player's data
}
