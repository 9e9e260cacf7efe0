#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/scenes/SceneLists.h"

#include <map>

namespace NuGameplay {

class SceneRoot;

/// Loads content scenes on top of the main one, grouped by stage, each where the last one ended.
/// Every callback may be empty, and runs one frame after the call, when the scene's objects have started.
class SceneHandler : public NuCore::Utils::MonoSingleton<SceneHandler> {
public:
    enum class LoadType { SIMPLE_SCENE, MULTI_SCENE, MULTI_SCENE_DIFFICULTY_SCALE, MULTI_SCENE_DIFFICULTY_AUTOSCALE };
    using Callback = std::function<void()>;

    static void Describe(Fields<SceneHandler>& fields);

    /// Loads one scene for a stage: at the origin with `resetPosition`, where the last stage began with `keepSamePos`,
    /// and otherwise after the last root, even an unloaded one. An unknown name is logged and loads nothing.
    void LoadSceneByName(int scenarioIndex, const std::string& sceneName, Callback sceneLoaded,
                         bool resetPosition = false, bool keepSamePos = false);
    /// The same for the simple list's scene of that id. Does nothing without one, or in another mode.
    void LoadStageByClientID(int scenarioIndex, const std::string& clientID, Callback sceneLoaded,
                             bool resetPosition = false, bool keepSamePos = false);
    /// Puts a stage together from the authored lists. Throws when one that the mode needs is empty.
    void LoadStage(int stageIndex, Callback stageLoaded, bool resetPosition = false);
    void UnloadStage(int index, Callback callback);
    void UnloadAll(Callback callback) { UnloadStage(ALL_STAGES, std::move(callback)); }

    /// Adds a root to the stage that is loading, and moves the next position past it.
    void RegisterRoot(SceneRoot& newSceneRoot);

    /// Empty in the two difficulty modes.
    std::string GetStageClientId(int stageIndex) const;
    /// These two throw for a stage that they do not know.
    const std::vector<Handle<SceneRoot>>& GetAllRootsForStage(int stageIndex) const {
        return m_loadedSceneRoots.at(stageIndex);
    }
    int GetScenarioSize(int index) const { return m_stageSizes.at(index); }
    int GetLevelSize(int /*index*/) const { return 1; }
    int GetTotalDifficulty(int /*index*/) const { return 0; }

    Vector3 OrientationForNextRoot() const { return m_nextRootForward; }
    Vector3 PositionForNextRoot() const { return m_nextRootPosition; }
    Vector3 LastStageStartlPosition() const { return m_lastStageStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }
    LoadType LoadingType() const { return m_loader; }

private:
    static constexpr int ALL_STAGES = -1;

    void Init() override;
    void BeginStage(int stageIndex, bool resetPosition);
    void LoadScene(const std::string& name);
    void LoadContent(int stageIndex);
    void LoadInSequence(const std::vector<SceneReference>& scenes);
    /// A seeded pick from the pool of a difficulty, leaving out its last `spared` scenes when it has more.
    const SceneReference& PickScene(int difficulty, int spared) const;
    void Unload(int stageIndex);
    void CallNextFrame(Callback callback);

    LoadType m_loader = LoadType::SIMPLE_SCENE;
    Vector3 m_sceneStartOffset;
    int m_randomSeedFudge = 0;
    int m_loopedLevelbuffer = 1;
    bool m_useOrientation = false;
    SceneReference m_startScene;
    SceneReference m_inbetweenScene;
    SceneReference m_finalScene;
    SimpleSceneListData m_simple;
    MultiSceneListData m_multiOverrideList;
    MultiSceneListData m_multiDifficultyList;
    StageDifficultyData m_difficultyData;

    Vector3 m_nextRootForward = Vector3::FORWARD;
    Vector3 m_nextRootPosition;
    Vector3 m_lastStageStartPosition;
    std::map<int, std::vector<std::string>> m_loadedSceneNames;
    std::map<int, std::vector<Handle<SceneRoot>>> m_loadedSceneRoots;
    std::map<int, int> m_stageSizes;
    int m_currentLoadingStage = 0;
};

} // namespace NuGameplay
