#pragma once

#include "platform/scene/SceneObject.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <string>

/// The engine without a window, on the hand-driven clock. Fails the test if any callback threw.
class EngineTest : public testing::Test {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr std::int64_t START_TIME = 1700000000000;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1, float delta = FRAME);
    static void RunSeconds(float realSeconds);
    /// Runs frames until the condition holds; false when it did not within that much driven time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float realSeconds = 30);

    /// Makes a resource for this test, from a file name such as "Scenes/Small.json".
    void WriteAsset(const std::string& file, const std::string& content);
    /// Instantiates an object written as a template would be.
    Handle<SceneObject> Spawn(const std::string& json, Handle<SceneObject> parent = {});

    /// Declares that this many callbacks throw on purpose.
    void ExpectExceptions(int count) { m_expectedExceptions += count; }

private:
    ScratchFolder m_assets;
    int m_spawned = 0;
    int m_expectedExceptions;
};
