#include "platform/content/Assets.h"

#include "platform/storage/Resources.h"

#include <map>
#include <typeindex>

namespace {

using Cache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

// Never destroyed: an asset may hold device objects, and the device is gone before the statics are.
Cache& TheCache() {
    static auto* s_cache = new Cache;
    return *s_cache;
}

} // namespace

std::shared_ptr<void> Assets::Share(const std::type_info& type, std::string_view name,
                                    const std::function<std::shared_ptr<void>()>& load) {
    const Cache::key_type key{type, Resources::Key(name)};
    if (const auto known = TheCache().find(key); known != TheCache().end())
        return known->second;
    std::shared_ptr<void> asset = load();
    if (!asset)
        throw AssetError(std::string(name) + ": cannot be loaded");
    return TheCache()[key] = asset;
}

std::size_t Assets::UnloadUnused() {
    std::size_t unloaded = 0;
    // One asset may be all that holds another.
    while (const std::size_t erased =
               std::erase_if(TheCache(), [](const auto& entry) { return entry.second.use_count() == 1; }))
        unloaded += erased;
    return unloaded;
}
