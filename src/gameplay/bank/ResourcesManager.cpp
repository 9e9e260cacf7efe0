/*
 * Keeps each resource's value both in a map, which answers reads, and in the preferences under a
 * prefixed key. Add and Purchase work out a new value and leave storing and announcing it to
 * OverrideValue.
 */
#include "gameplay/bank/ResourcesManager.h"

#include "gameplay/utilities/PlayerPrefsExtension.h"
#include "platform/math/Math.h"

namespace NuGameplay {

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    const int64_t value = PlayerPrefsExtension::GetLong(PREFS_RESOURCE + resourceId, 0);
    // emplace never replaces an entry, so a repeated registration throws with the value in memory
    // untouched.
    if (!m_resourcesValues.emplace(resourceId, value).second)
        throw std::invalid_argument("the resource \"" + resourceId + "\" is registered already");
    SendResourceValueChanged(resourceId, value);
}

int64_t ResourcesManager::GetResource(const std::string& resourceId) const {
    const auto found = m_resourcesValues.find(resourceId);
    if (found == m_resourcesValues.end())
        throw std::out_of_range("there is no resource \"" + resourceId + "\"");
    return found->second;
}

void ResourcesManager::Add(const std::string& resourceId, int64_t value) {
    // GetResource throws for an unknown id before anything is written, so Add cannot create a
    // resource by accident.
    OverrideValue(resourceId, Math::SaturatingAdd(GetResource(resourceId), value));
}

void ResourcesManager::OverrideValue(const std::string& resourceId, int64_t newValue) {
    PlayerPrefsExtension::SetLong(PREFS_RESOURCE + resourceId, newValue);
    m_resourcesValues[resourceId] = newValue;
    // Raised last, so a listener that calls GetResource already reads the new value.
    SendResourceValueChanged(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, int64_t cost) {
    if (!CanAfford(resourceId, cost))
        return false;
    OverrideValue(resourceId, Math::SaturatingSubtract(GetResource(resourceId), cost));
    return true;
}

} // namespace NuGameplay
