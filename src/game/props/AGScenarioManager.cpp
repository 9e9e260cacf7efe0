/*
 * Loads a scene additively by name and remembers the name, so that the next load can unload it
 * first. Loading by index looks the name up in the list and takes the same path.
 */
#include "game/props/AGScenarioManager.h"

#include "platform/content/Fields.h"
#include "platform/scene/Scenes.h"

void AGScenarioManager::Describe(Fields<AGScenarioManager>& fields) {
    fields.Add("scenarios", &AGScenarioManager::m_scenarios);
}

void AGScenarioManager::LoadIndexedScenario(int index) {
    // With four scenarios, index 6 becomes 2.
    if (index > 0 && !m_scenarios.empty())
        index %= static_cast<int>(m_scenarios.size());
    LoadScenario(m_scenarios.at(index));
    m_currentlyLoadedScenario = index;
}

void AGScenarioManager::LoadScenario(const std::string& name) {
    UnloadScenario();
    // After a failed load the name stays empty, so the next unload does nothing.
    if (Scenes::Load(name, Scenes::Mode::Additive))
        m_loadedScenarioName = name;
}

void AGScenarioManager::UnloadScenario() {
    if (!m_loadedScenarioName.empty())
        Scenes::Unload(std::exchange(m_loadedScenarioName, {}));
}
