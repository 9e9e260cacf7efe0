/*
 * Loads the authored stage lists and finds a stage's entry in them. The Describe methods tie each
 * struct member to its key, and nested SceneData entries end in ReadField, which fills a scene
 * reference. After loading, the header's getters for scenes and client ids all go through
 * LoopedLevel, so the wrapping of stage numbers is the same for each of them.
 */
#include "gameplay/scenes/SceneLists.h"

#include "gameplay/math/LoopedIndex.h"
#include "platform/content/Fields.h"

// The value is a bare JSON string, not an object. An empty string gives a reference whose Exists()
// is false.
void ReadField(SceneReference& reference, const Json& json, const FieldContext&) {
    reference.m_name = json.AsString();
}

namespace NuGameplay {

void SimpleSceneListData::SceneData::Describe(Fields<SceneData>& fields) {
    fields.Add("clientId", &SceneData::clientId).Add("scene", &SceneData::scene);
}

void SimpleSceneListData::Describe(Fields<SimpleSceneListData>& fields) {
    fields.Add("levels", &SimpleSceneListData::levels);
}

const SimpleSceneListData::SceneData& SimpleSceneListData::LoopedLevel(int stageIndex, int loopedLevelbuffer) const {
    return levels[LoopedIndex(stageIndex, levels.size(), loopedLevelbuffer)];
}

// Searches from the back, so with entries "a", "b", "a" the id "a" gives the third one's scene.
// The result is a copy, because the empty fallback is a temporary that could not be returned by
// reference.
std::string SimpleSceneListData::GetSceneNameFromClientID(const std::string& clientID) const {
    const auto found = std::find_if(levels.rbegin(), levels.rend(),
                                    [&](const SceneData& level) { return level.clientId == clientID; });
    return found == levels.rend() ? "" : found->scene.GetName();
}

void StageDifficultyData::LevelDifficulty::Describe(Fields<LevelDifficulty>& fields) {
    fields.Add("difficulties", &LevelDifficulty::difficulties);
}

void StageDifficultyData::Describe(Fields<StageDifficultyData>& fields) {
    fields.Add("difficultyList", &StageDifficultyData::difficultyList).Add("levels", &StageDifficultyData::levels);
}

void MultiSceneListData::SceneData::Describe(Fields<SceneData>& fields) {
    fields.Add("clientId", &SceneData::clientId).Add("scenes", &SceneData::scenes);
}

void MultiSceneListData::Describe(Fields<MultiSceneListData>& fields) {
    fields.Add("isDifficultyScaleData", &MultiSceneListData::isDifficultyScaleData)
        .Add("stageDifficultyData", &MultiSceneListData::stageDifficultyData)
        .Add("levels", &MultiSceneListData::levels);
}

const MultiSceneListData::SceneData& MultiSceneListData::LoopedLevel(int stageIndex, int loopedLevelbuffer) const {
    return levels[LoopedIndex(stageIndex, levels.size(), loopedLevelbuffer)];
}

} // namespace NuGameplay
