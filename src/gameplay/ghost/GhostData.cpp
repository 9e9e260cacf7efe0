/*
 * Turns a recorded run into JSON text and back. Each record type has a Keys overload that hands
 * its key names and fields to a visitor; Read and Write walk those recursively, so one list serves
 * both directions. The overloads must stand above the two templates, or the calls inside them
 * would not find them.
 */
#include "gameplay/ghost/GhostData.h"

#include "platform/storage/Json.h"

namespace NuGameplay {

namespace {

// Each record lists its keys once, in file order, for a reader and a writer alike.
template <class Visitor>
void Keys(Vector3& point, Visitor visit) {
    visit("x", point.x);
    visit("y", point.y);
    visit("z", point.z);
}

template <class Visitor>
void Keys(Quaternion& rotation, Visitor visit) {
    visit("x", rotation.x);
    visit("y", rotation.y);
    visit("z", rotation.z);
    visit("w", rotation.w);
}

template <class Visitor>
void Keys(GhostMetadata& entry, Visitor visit) {
    visit("key", entry.key);
    visit("vector3Value", entry.vector3Value);
    visit("integerValue", entry.integerValue);
    visit("floatValue", entry.floatValue);
}

template <class Visitor>
void Keys(GhostFrame& frame, Visitor visit) {
    visit("position", frame.position);
    visit("rotation", frame.rotation);
    visit("events", frame.events);
    visit("metadata", frame.metadata);
}

template <class Visitor>
void Keys(GhostData& run, Visitor visit) {
    // These names are the file format and differ from the field names. A changed one makes Read
    // skip the value in existing files without an error.
    visit("m_fileName", run.fileName);
    visit("m_recordingTime", run.recordingTime);
    visit("m_frameRate", run.frameRate);
    visit("m_frames", run.frames);
}

template <class T>
void Read(const Json& json, T& value) {
    // The type picks the branch at compile time: plain values first, then anything with
    // emplace_back as a list, and the rest as a record with Keys.
    if constexpr (std::is_same_v<T, int>) {
        value = json.AsInt();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (requires { value.emplace_back(); }) {
        // Items are appended, so the list must be empty beforehand, as it is in the new run that
        // Parse fills.
        for (const Json& item : json.AsList())
            Read(item, value.emplace_back());
    } else {
        Keys(value, [&table = json.AsTable()](const char* key, auto& field) {
            // An absent or null key leaves the field alone: a file without m_frameRate yields 30.
            if (const Json& member = table.Get(key); !member.IsNull())
                Read(member, field);
        });
    }
}

template <class T>
Json Write(T& value) {
    if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (requires { value.emplace_back(); }) {
        JsonList list;
        for (auto& item : value)
            list.push_back(Write(item));
        return list;
    } else {
        JsonTable table;
        Keys(value, [&](const char* key, auto& field) { table.Set(key, Write(field)); });
        return table;
    }
}

} // namespace

GhostData GhostData::Parse(std::string_view text) {
    GhostData run;
    Read(Json::Parse(text), run);
    return run;
}

std::string GhostData::Serialise() const {
    // Keys takes its record by non-const reference, so a const run is copied first.
    GhostData run = *this;
    return Write(run).Dump();
}

} // namespace NuGameplay
