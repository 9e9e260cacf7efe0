/*
 * Checks the two kinds of singleton. A MonoSingleton makes its own object when asked, guards
 * against doubles and stops making objects while the app quits. A SimpleSingleton merely remembers
 * the first component that was added.
 */
#include "core/scene/MonoSingleton.h"
#include "core/scene/SimpleSingleton.h"
#include "platform/device/LifeCycle.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Sample {

struct Manager : NuCore::Utils::MonoSingleton<Manager> {
    static inline int s_inits = 0;
    void Init() override {
        ++s_inits;
        // Init can already reach its own object through Instance, without causing a second one to
        // be made.
        EXPECT_EQ(Instance().Get(), this);
    }
};

struct LocalManager : NuCore::Utils::MonoSingleton<LocalManager> {
    // Not kept between scenes, so loading the empty scene has to destroy it and clear the handle.
    bool PerisistBetweenScenes() const override { return false; }
    void Init() override {}
};

struct Panel : SimpleSingleton<Panel> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AManagerIsMadeOnDemandOutlivesLoadsAndRemovesItsDoubles) {
    const Handle<Manager> manager = Manager::Instance();
    EXPECT_EQ(manager->Object().Name(), "Sample::Manager");
    const Handle<LocalManager> local = LocalManager::Instance();
    WriteAsset("Scenes/Empty.json", R"({"objects": []})");
    Scenes::LoadNow("Empty");
    RunFrames();
    EXPECT_FALSE(local);

    const auto other = SceneObject::Create("Other");
    // The double is removed and an empty handle returned, but the object it was added to lives on.
    EXPECT_FALSE(other->AddComponent<Manager>());
    EXPECT_TRUE(other && manager);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Manager::s_inits, 1);
}

TEST_F(SingletonTest, ADestroyedManagerIsReplacedWithoutInitButNotWhileQuitting) {
    Manager::Instance()->Object().DestroyNow();
    EXPECT_TRUE(Manager::Instance());
    EXPECT_EQ(Manager::s_inits, 1);

    LifeCycle::RequestQuit();
    RunFrames();
    Manager::Instance()->Object().DestroyNow();
    // While quitting, callers of Instance have to cope with an empty handle.
    EXPECT_FALSE(Manager::Instance());
}

TEST_F(SingletonTest, TheFirstSimpleSingletonWinsUntilAnyIsDestroyed) {
    const auto first = SceneObject::Create("First")->AddComponent<Panel>();
    const auto second = SceneObject::Create("Second")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), first);
    // Destroying the second clears the instance even though the first, which was the instance,
    // still exists.
    second->DestroyNow();
    EXPECT_FALSE(Panel::Instance());
}

} // namespace Sample
