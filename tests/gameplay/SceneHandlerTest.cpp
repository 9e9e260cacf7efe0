/*
 * Writes five small scenes as assets, loads them through a SceneHandler set up from JSON, and
 * checks which scene roots exist and at what z. Start has to come first in a test, because it
 * registers the components, writes the assets and fills the handler. Loads and unloads need frames
 * to take effect, so Roots runs two before it collects names and positions.
 */
#include "gameplay/scenes/SceneHandler.h"
#include "app/Components.h"
#include "gameplay/scenes/SceneRoot.h"
#include "support/EngineTest.h"

namespace {

using namespace NuGameplay;
using testing::ElementsAre;

class Stages : public EngineTest {
public:
    void Start(const std::string& fields) {
        RegisterAllComponents();
        // A scene reaches from z -1 to z 9, so it is 10 long and its root lies 1 past the point
        // where it begins: 0 gives A1, 10 gives 11.
        for (const std::string name : {"A", "B", "C", "Gap", "Goal"})
            WriteAsset(
                "Scenes/" + name + ".json",
                R"({"objects": [{"name": ")" + name +
                    R"(", "components": {"SceneRoot": {"startPosition": [0, 0, -1], "endPosition": [0, 0, 9]}}}]})");
        handler = Spawn(R"({"components": {"SceneHandler": {)" + fields + "}}}")->GetComponent<SceneHandler>();
    }
    /// Every root, as its name and its z.
    static std::vector<std::string> Roots() {
        RunFrames(2);
        std::vector<std::string> roots;
        for (const auto& root : SceneObject::FindAll<SceneRoot>())
            roots.push_back(fmt::format("{}{}", root->Object().Name(), static_cast<int>(root->Object().Position().z)));
        return roots;
    }

    Handle<SceneHandler> handler;
};

TEST_F(Stages, ContinueWhereTheLastEndedEvenAfterAnUnload) {
    Start(R"("sceneStartOffset": [0, 0, 100])");
    bool existedInCallback = false;
    handler->LoadSceneByName(0, "A", [&] { existedInCallback = static_cast<bool>(SceneObject::FindNamed("A")); });
    EXPECT_THAT(Roots(), ElementsAre("A1"));
    EXPECT_TRUE(existedInCallback);

    // A ended at 10 and the offset adds 100, so B begins at 110 although A is already gone.
    handler->UnloadAll([&] { handler->LoadSceneByName(1, "B", {}); });
    EXPECT_THAT(Roots(), ElementsAre("B111"));
    handler->UnloadStage(1, {});
    handler->LoadSceneByName(1, "C", {}, true, true);
    EXPECT_THAT(Roots(), ElementsAre("C111"));
    // With the flag alone the load begins at 0 again instead of following C.
    handler->LoadSceneByName(2, "A", {}, true);
    handler->LoadSceneByName(2, "../Scenes/B", {});
    EXPECT_THAT(Roots(), ElementsAre("C111", "A1"));
    EXPECT_ANY_THROW(handler->LoadStage(0, {}));
}

TEST_F(Stages, AreGeneratedFromAListWhoseTailLoops) {
    Start(R"("loader": "MULTI_SCENE", "loopedLevelbuffer": 2, "inbetweenScene": "Gap", "finalScene": "Goal",
        "multiOverrideList": {"levels": [{"scenes": ["C"]}, {"clientId": "two", "scenes": ["A", "B"]}, {}]})");
    // Three entries with the last two looping put stage 5 at 1 + (5 - 3) % 2 = 1, the entry with A
    // and B. Gap goes between those two and not before Goal.
    handler->LoadStage(5, {});
    EXPECT_THAT(Roots(), ElementsAre("A1", "Gap11", "B21", "Goal31"));
    EXPECT_EQ(handler->GetScenarioSize(5), 2);
    EXPECT_EQ(handler->GetStageClientId(5), "two");
}

TEST_F(Stages, PickedByDifficultyAreTheSameEveryTime) {
    Start(
        R"("loader": "MULTI_SCENE_DIFFICULTY_SCALE", "difficultyData": {"levels": [{"difficulties": [1, 0, 0, 0, 0]}]},
        "multiDifficultyList": {"levels": [{"scenes": ["A", "B", "Gap"]}, {"scenes": ["C"]}]})");
    handler->LoadStage(7, {});
    const std::vector<std::string> first = Roots();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], "C1");
    // The flag makes the stage begin at 0 again, which matters because the z values are compared
    // too.
    handler->UnloadAll([&] { handler->LoadStage(7, {}, true); });
    EXPECT_EQ(Roots(), first);
}

} // namespace
