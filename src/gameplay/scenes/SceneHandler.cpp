/*
 * Loads scenes additively and files their names and roots under a stage number, so that a stage
 * can be unloaded as a whole. `BeginStage` has to come first, because `LoadScene` and
 * `RegisterRoot` file under the stage that it sets. Each registered root moves the position for
 * the next one, which chains the scenes together. Callbacks are put off by a frame through a
 * routine on this component.
 */
#include "gameplay/scenes/SceneHandler.h"

#include "core/debug/Debugger.h"
#include "gameplay/math/LoopedIndex.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "gameplay/scenes/SceneRoot.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"

namespace NuGameplay {

using NuCore::Debugging::Debugger;
using NuCore::Debugging::SharedSystems;

void SceneHandler::Describe(Fields<SceneHandler>& fields) {
    // The names stand in the order of `LoadType`, so a new mode needs the same place in both.
    fields
        .Enum("loader", &SceneHandler::m_loader,
              {"SIMPLE_SCENE", "MULTI_SCENE", "MULTI_SCENE_DIFFICULTY_SCALE", "MULTI_SCENE_DIFFICULTY_AUTOSCALE"})
        .Add("sceneStartOffset", &SceneHandler::m_sceneStartOffset)
        .Add("randomSeedFudge", &SceneHandler::m_randomSeedFudge)
        .Add("loopedLevelbuffer", &SceneHandler::m_loopedLevelbuffer)
        .Add("useOrientation", &SceneHandler::m_useOrientation)
        .Add("startScene", &SceneHandler::m_startScene)
        .Add("inbetweenScene", &SceneHandler::m_inbetweenScene)
        .Add("finalScene", &SceneHandler::m_finalScene)
        .Add("simple", &SceneHandler::m_simple)
        .Add("multiOverrideList", &SceneHandler::m_multiOverrideList)
        .Add("multiDifficultyList", &SceneHandler::m_multiDifficultyList)
        .Add("difficultyData", &SceneHandler::m_difficultyData);
}

void SceneHandler::Init() {
    // The buffer is only ever lowered: with 3 levels, 5 becomes 3 and 2 stays. Both difficulty
    // modes count the override list too.
    const size_t entries =
        m_loader == LoadType::SIMPLE_SCENE ? m_simple.levels.size() : m_multiOverrideList.levels.size();
    m_loopedLevelbuffer = std::min(static_cast<int>(entries), m_loopedLevelbuffer);
}

void SceneHandler::LoadSceneByName(int scenarioIndex, const std::string& sceneName, Callback sceneLoaded,
                                   bool resetPosition, bool keepSamePos) {
    // Goes back to where the last stage began, and wins over `resetPosition`. If that stage began
    // at 50 and ended at 90, this one starts at 50 again.
    if (keepSamePos)
        m_nextRootPosition = m_lastStageStartPosition;
    BeginStage(scenarioIndex, resetPosition && !keepSamePos);
    LoadScene(sceneName);
    CallNextFrame(std::move(sceneLoaded));
}

void SceneHandler::LoadStageByClientID(int scenarioIndex, const std::string& clientID, Callback sceneLoaded,
                                       bool resetPosition, bool keepSamePos) {
    const std::string sceneName = m_simple.GetSceneNameFromClientID(clientID);
    // In both warned cases the callback is dropped, so a caller must not wait for it.
    if (m_loader != LoadType::SIMPLE_SCENE)
        Debugger::Warning("LoadSceneByClientID currently only works with SIMPLE_SCENE", SharedSystems::CORE);
    else if (sceneName.empty())
        Debugger::Warning("No stage could be found with clientID of:" + clientID, SharedSystems::CORE);
    else
        LoadSceneByName(scenarioIndex, sceneName, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::LoadStage(int stageIndex, Callback stageLoaded, bool resetPosition) {
    BeginStage(stageIndex, resetPosition);
    // A stage can be loaded again, so its count starts afresh. Only `LoadInSequence` adds to it;
    // the simple list and the difficulty rows leave it at 0.
    m_stageSizes[stageIndex] = 0;
    // Added after `BeginStage` has noted the start, so `m_lastStageStartPosition` leaves this
    // offset out.
    m_nextRootPosition += m_sceneStartOffset;
    LoadScene(m_startScene.GetName());
    LoadContent(stageIndex);
    LoadScene(m_finalScene.GetName());
    CallNextFrame(std::move(stageLoaded));
}

void SceneHandler::UnloadStage(int index, Callback callback) {
    if (index != ALL_STAGES) {
        Unload(index);
    } else {
        // `Unload` always takes the stage's names out of the map, which is what ends this loop.
        while (!m_loadedSceneNames.empty())
            Unload(m_loadedSceneNames.begin()->first);
        m_loadedSceneRoots.clear();
    }
    CallNextFrame(std::move(callback));
}

void SceneHandler::RegisterRoot(SceneRoot& newSceneRoot) {
    m_nextRootForward = newSceneRoot.EndPointForward().Normalized();
    // With the root at 100, its end point at 40 and an offset of 5, the next root goes to 145.
    // Only the latest root counts.
    m_nextRootPosition = newSceneRoot.Object().Position() + newSceneRoot.EndPoint() + m_sceneStartOffset;
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(newSceneRoot);
}

std::string SceneHandler::GetStageClientId(int stageIndex) const {
    if (m_loader == LoadType::SIMPLE_SCENE)
        return m_simple.GetClientId(stageIndex, m_loopedLevelbuffer);
    return m_loader == LoadType::MULTI_SCENE ? m_multiOverrideList.GetClientId(stageIndex, m_loopedLevelbuffer) : "";
}

void SceneHandler::BeginStage(int stageIndex, bool resetPosition) {
    m_currentLoadingStage = stageIndex;
    if (resetPosition)
        m_nextRootPosition = {};
    // Has to follow the reset, so that the noted start is the one in use.
    m_lastStageStartPosition = m_nextRootPosition;
}

void SceneHandler::LoadScene(const std::string& name) {
    // Lets the start, in-between and final scenes be left unset.
    if (name.empty())
        return;
    if (Scenes::Load(name, Scenes::Mode::Additive))
        m_loadedSceneNames[m_currentLoadingStage].push_back(name);
    else
        Log::Error("There is no scene \"{}\" to load", name);
}

void SceneHandler::LoadContent(int stageIndex) {
    if (m_loader == LoadType::SIMPLE_SCENE)
        return LoadScene(m_simple.GetScene(stageIndex, m_loopedLevelbuffer).GetName());
    // The difficulty modes also use the override list while it lasts: with 3 levels, stages 0 to 2
    // come from it and later ones are picked at random.
    if (m_loader == LoadType::MULTI_SCENE || stageIndex < std::ssize(m_multiOverrideList.levels))
        return LoadInSequence(m_multiOverrideList.GetScenes(stageIndex, m_loopedLevelbuffer));

    // Seeding by stage makes its picks repeatable: stage 7 with a fudge of 100 seeds with 107. The
    // sum is made in 64 bits so that it cannot overflow. The generator is shared, so its other
    // users are reseeded too.
    Random::Shared().Seed(static_cast<uint64_t>(int64_t{stageIndex} + m_randomSeedFudge));
    // The automatic scale never rises above one scene of the easiest pool.
    if (m_loader == LoadType::MULTI_SCENE_DIFFICULTY_AUTOSCALE)
        return LoadInSequence({PickScene(0, 1)});
    const auto& rows = m_difficultyData.levels;
    // One scene for each difficulty in the row, with no in-between scenes.
    for (const int difficulty : rows[LoopedIndex(stageIndex, rows.size(), 1)].difficulties)
        LoadScene(PickScene(difficulty, 0).GetName());
}

void SceneHandler::LoadInSequence(const std::vector<SceneReference>& scenes) {
    int& size = m_stageSizes[m_currentLoadingStage];
    for (const SceneReference& scene : scenes) {
        if (!scene.Exists())
            continue;
        // Goes before each scene but the first. If the second of three does not exist, the order
        // is first, in-between, third, and the size is 2.
        if (size++ > 0)
            LoadScene(m_inbetweenScene.GetName());
        LoadScene(scene.GetName());
    }
}

const SceneReference& SceneHandler::PickScene(int difficulty, int spared) const {
    const std::vector<SceneReference>& pool = m_multiDifficultyList.levels.at(difficulty).scenes;
    // `at` throws for an empty pool, as it does above for an unknown difficulty. With 4 scenes and
    // 1 spared the bound is 3, which leaves the last one out.
    return pool.at(Random::Shared().Range(0, static_cast<int>(pool.size()) - spared));
}

void SceneHandler::Unload(int stageIndex) {
    const auto names = m_loadedSceneNames.extract(stageIndex);
    const auto roots = m_loadedSceneRoots.extract(stageIndex);
    if (!roots || !names)
        return;
    // A root may have been destroyed already, which leaves an empty handle here.
    for (const Handle<SceneRoot>& root : roots.mapped())
        if (root)
            root->Object().Destroy();
    for (const std::string& name : names.mapped())
        Scenes::Unload(name);
}

void SceneHandler::CallNextFrame(Callback callback) {
    // `WaitFrames` calls back unchecked, so an empty callback must be stopped here.
    if (callback)
        StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
}

} // namespace NuGameplay
