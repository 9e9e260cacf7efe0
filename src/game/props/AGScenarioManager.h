#pragma once

#include "core/scene/MonoSingleton.h"

/// Keeps one of a list of scenes loaded on top of the others.
class AGScenarioManager : public NuCore::Utils::MonoSingleton<AGScenarioManager> {
public:
    static void Describe(Fields<AGScenarioManager>& fields);

    /// An index past the end wraps round. A negative one, or an empty list, throws `std::out_of_range`.
    void LoadIndexedScenario(int index);
    /// Replaces the scenario that is loaded.
    void LoadScenario(const std::string& name);
    void UnloadScenario();
    /// The last index loaded, or -1.
    int CurrentlyLoadedScenario() const { return m_currentlyLoadedScenario; }

private:
    void Init() override {}

    std::vector<std::string> m_scenarios;
    std::string m_loadedScenarioName;
    int m_currentlyLoadedScenario = -1;
};
