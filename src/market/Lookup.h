#pragma once

#include "server/cache/ResponseObjectHandler.h"

#include <algorithm>

/// Look-ups in the economy's lists of records, which hold no null entries.
namespace NuMarket::Lookup {

/// The first record whose field holds that text, or null.
template <class T, class Field>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& records, Field field, const std::string& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : *found;
}

/// Every record whose field holds that text, in order.
template <class T, class Field>
std::vector<std::shared_ptr<T>> All(std::vector<std::shared_ptr<T>> records, Field field, const std::string& value) {
    std::erase_if(records, [&](const auto& record) { return (*record).*field != value; });
    return records;
}

/// The newest copy of the one record that an answer is about: its first hit, or else a helper object. Null when there
/// is no answer.
template <class T>
std::shared_ptr<T> Subject(const NuServer::Response& answer) {
    if (!answer)
        return nullptr;
    const auto hit = answer->GetHitFromIndex<T>(0);
    return hit ? hit : answer->GetHelperObject<T>();
}

} // namespace NuMarket::Lookup
