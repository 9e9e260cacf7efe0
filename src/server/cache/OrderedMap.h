#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace NuServer {

/// A map from text that enumerates in insertion order.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<const std::string, V>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    /// Replaces a key's value in its place, or appends the key.
    void Set(const std::string& key, V value) {
        if (auto found = m_index.find(key); found != m_index.end())
            found->second->second = std::move(value);
        else
            m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
    }

    /// The key's value, or an empty one.
    V Get(const std::string& key) const {
        auto found = m_index.find(key);
        return found == m_index.end() ? V{} : found->second->second;
    }

    bool Contains(const std::string& key) const { return m_index.contains(key); }

    void Erase(const std::string& key) {
        if (auto node = m_index.extract(key))
            m_entries.erase(node.mapped());
    }

    size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::list<Entry> m_entries;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> m_index;
};

} // namespace NuServer
