/*
 * Drives the engine frame by frame on a clock and random seed that each test starts afresh, and
 * gives tests a scratch folder for resources of their own. Waiting is counted in frames, not in
 * real time.
 */
#include "support/EngineTest.h"

#include "platform/Engine.h"
#include "platform/content/Template.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"

#include <fstream>

// The count of exceptions runs on across tests, so this one starts from the present total.
EngineTest::EngineTest() : m_expectedExceptions(Log::ExceptionCount()) {
    Engine::RegisterComponents();
    Time::DriveWallClock(START_TIME);
    Random::Shared().Seed(1);
}

EngineTest::~EngineTest() {
    // Must match exactly: an announced exception that did not happen fails the test too.
    EXPECT_EQ(Log::ExceptionCount(), m_expectedExceptions) << "callbacks that threw; see the log above";
}

void EngineTest::RunFrames(int count, float delta) {
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(delta);
}

void EngineTest::RunSeconds(float realSeconds) {
    RunFrames(Math::RoundToInt(realSeconds / FRAME));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is checked before the first frame and after the last, so 30 seconds allow 1800
    // frames and 1801 checks.
    for (int framesLeft = Math::RoundToInt(realSeconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteAsset(const std::string& file, const std::string& content) {
    const std::filesystem::path path = m_assets.Path() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    Resources::AddRoot(m_assets.Path());
}

Handle<SceneObject> EngineTest::Spawn(const std::string& json, Handle<SceneObject> parent) {
    // A new name each time keeps one spawned template from overwriting another.
    const std::string name = fmt::format("Spawned{}", ++m_spawned);
    WriteAsset(name + ".json", json);
    return Template(name).Instantiate(parent);
}
