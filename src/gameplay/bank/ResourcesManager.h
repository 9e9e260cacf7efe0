#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <map>

namespace NuGameplay {

/// Named counters beside the bank, kept in the preferences. Using an id that is not registered throws.
class ResourcesManager : public NuCore::Utils::MonoSingleton<ResourcesManager> {
public:
    static constexpr const char* PREFS_RESOURCE = "Resource_";

    /// Passes the id and its new value.
    static inline Event<const std::string&, int64_t> ResourceValueChanged;
    static void SendResourceValueChanged(const std::string& resource, int64_t newValue) {
        ResourceValueChanged.Raise(resource, newValue);
    }

    /// Loads a resource's stored value. Throws when it is registered already.
    void RegisterResource(const std::string& resourceId);
    int64_t GetResource(const std::string& resourceId) const;
    bool CanAfford(const std::string& resourceId, int64_t cost) const { return GetResource(resourceId) >= cost; }

    void Add(const std::string& resourceId, int64_t value);
    /// Sets a value, registering the id if need be.
    void OverrideValue(const std::string& resourceId, int64_t newValue);
    /// Debits the cost. False, with nothing changed, when the value does not cover it.
    bool Purchase(const std::string& resourceId, int64_t cost);

private:
    void Init() override {}

    std::map<std::string, int64_t> m_resourcesValues;
};

} // namespace NuGameplay
