#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Json;
struct FieldContext;

/// A scene by name; authored as that name.
class SceneReference {
public:
    const std::string& GetName() const { return m_name; }
    /// Whether it names anything.
    bool Exists() const { return !m_name.empty(); }

    friend void ReadField(SceneReference& reference, const Json& json, const FieldContext&);

private:
    std::string m_name;
};

namespace NuGameplay {

/// One scene a stage. Past the end of the list, its last `loopedLevelbuffer` entries repeat.
struct SimpleSceneListData {
    struct SceneData {
        static void Describe(Fields<SceneData>& fields);

        std::string clientId;
        SceneReference scene;
    };

    static void Describe(Fields<SimpleSceneListData>& fields);

    /// The stage's entry. Throws for an empty list.
    const SceneData& LoopedLevel(int stageIndex, int loopedLevelbuffer) const;
    const SceneReference& GetScene(int stageIndex, int loopedLevelbuffer) const {
        return LoopedLevel(stageIndex, loopedLevelbuffer).scene;
    }
    const std::string& GetClientId(int stageIndex, int loopedLevelbuffer) const {
        return LoopedLevel(stageIndex, loopedLevelbuffer).clientId;
    }
    /// The scene of the last entry with that id; empty when there is none.
    std::string GetSceneNameFromClientID(const std::string& clientID) const;

    std::vector<SceneData> levels;
};

/// For each stage, a row of indexes into a list of scene pools.
struct StageDifficultyData {
    struct LevelDifficulty {
        static void Describe(Fields<LevelDifficulty>& fields);

        std::vector<int> difficulties;
    };

    static void Describe(Fields<StageDifficultyData>& fields);

    /// What the indexes mean, for whoever writes the rows.
    std::vector<std::string> difficultyList{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

/// Several scenes a stage, looped like the simple list; or a pool of scenes for each difficulty.
struct MultiSceneListData {
    struct SceneData {
        static void Describe(Fields<SceneData>& fields);

        std::string clientId;
        std::vector<SceneReference> scenes;
    };

    static void Describe(Fields<MultiSceneListData>& fields);

    /// The stage's entry. Throws for an empty list.
    const SceneData& LoopedLevel(int stageIndex, int loopedLevelbuffer) const;
    const std::vector<SceneReference>& GetScenes(int stageIndex, int loopedLevelbuffer) const {
        return LoopedLevel(stageIndex, loopedLevelbuffer).scenes;
    }
    const std::string& GetClientId(int stageIndex, int loopedLevelbuffer) const {
        return LoopedLevel(stageIndex, loopedLevelbuffer).clientId;
    }

    bool isDifficultyScaleData = false;
    std::shared_ptr<StageDifficultyData> stageDifficultyData;
    std::vector<SceneData> levels;
};

} // namespace NuGameplay
