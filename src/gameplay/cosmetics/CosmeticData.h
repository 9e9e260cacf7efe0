#pragma once

#include "platform/content/Fields.h"

class Texture;

namespace NuGameplay {

/// A skin for the runner. A game derives its own record, and names it with `UseRecord`.
struct CosmeticData {
    virtual ~CosmeticData() = default;

    static void Describe(Fields<CosmeticData>& fields);
    /// Reads a cosmetic's asset as the game's record.
    static std::shared_ptr<CosmeticData> Load(std::string_view name) { return s_read(name); }
    template <class Record>
    static void UseRecord() {
        s_read = &Read<Record>;
    }

    std::string clientID;
    /// The key of its name's text.
    std::string localKey;
    Template model;
    std::shared_ptr<Texture> displayImage;
    /// Null when buttons show `displayImage`.
    std::shared_ptr<Texture> buttonImage;

private:
    template <class Record>
    static std::shared_ptr<CosmeticData> Read(std::string_view name) {
        const Json json = Resources::ReadJson(name);
        const auto record = std::make_shared<Record>();
        ReadWithin(name, [&] { FieldCodec<Record>::Read(*record, json, {}); });
        return record;
    }

    static std::shared_ptr<CosmeticData> (*s_read)(std::string_view);
};

} // namespace NuGameplay
