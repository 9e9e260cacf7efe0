/*
 * Tests two small helpers on spawned objects, without booting the game. One passes an animation
 * clip's event on to another object, where Listener records it; the other keeps at most one
 * scenario scene loaded.
 */
#include "app/Components.h"
#include "game/props/AGScenarioManager.h"
#include "platform/content/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

struct Listener : Component {
    // Lets JSON and events call Hear by name, which also needs the type registered before a Spawn
    // that mentions it.
    static void Describe(Fields<Listener>& fields) { fields.Action("Hear", &Listener::Hear); }
    void Hear(const std::string& name) { heard += name; }

    std::string heard;
};

class RelaysTest : public EngineTest {
protected:
    RelaysTest() {
        RegisterAllComponents();
        ComponentTypes::Register<Listener>();
    }
};

TEST_F(RelaysTest, AClipsEventReachesAnotherObject) {
    const Handle<SceneObject> root = Spawn(R"({"components": {"Listener": {}}, "children": [{"components": {
        "EventPropagator": {"event": "Hear"},
        "Animator": {"states": {"Ring": {"events": [[0.1, "PropagateEvent", "ding"]]}}}}}]})");
    RunSeconds(0.5f);
    EXPECT_EQ(root->GetComponent<Listener>()->heard, "ding");
}

TEST_F(RelaysTest, OneScenarioIsLoadedAtATime) {
    for (const std::string name : {"Dawn", "Dusk"})
        WriteAsset("Scenes/" + name + ".json", R"({"objects": [{}]})");
    Spawn(R"({"components": {"AGScenarioManager": {"scenarios": ["Dawn", "Dusk"]}}})");
    const Handle<AGScenarioManager> manager = AGScenarioManager::Instance();
    const auto loaded = [] {
        // Loading and unloading get two frames to take effect before the scenes are asked about.
        RunFrames(2);
        return std::pair(Scenes::IsLoaded("Dawn"), Scenes::IsLoaded("Dusk"));
    };

    manager->LoadIndexedScenario(0);
    EXPECT_EQ(loaded(), std::pair(true, false));
    // With two scenarios, index 5 must end at the last one, Dusk. A negative index throws and
    // leaves Dusk loaded.
    manager->LoadIndexedScenario(5);
    EXPECT_THROW(manager->LoadIndexedScenario(-1), std::out_of_range);
    EXPECT_EQ(loaded(), std::pair(false, true));
    manager->UnloadScenario();
    EXPECT_EQ(loaded(), std::pair(false, false));
}

} // namespace
