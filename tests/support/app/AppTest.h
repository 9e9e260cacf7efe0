#pragma once

#include "app/App.h"
#include "platform/storage/Json.h"
#include "support/EngineTest.h"

/// The real app without a window, on a data directory of its own and the hand-driven clock, which starts at the real
/// time of day. A test prepares what it needs, then boots once.
class AppTest : public EngineTest {
public:
    AppTest();
    ~AppTest() override;

    /// Starts the framework, leaving the game's own managers switched off, and runs the first frame.
    void Boot();
    /// Starts the whole game and runs the first frame.
    void BootGame();

    /// Before booting: the configuration to boot with. Without one the device is offline.
    void Configure(const JsonTable& configuration);
    /// Before booting: what the preferences hold. A bucket may be given as the JSON text of its items.
    void SeedPreferences(const JsonTable& preferences);
    /// Before booting: changes the first scene. `edit` gets the root object's "components" table.
    void EditRootComponents(const std::function<void(JsonTable&)>& edit);

    /// Before booting: an earlier run on the same data directory, in a process of its own. `run` boots and does what
    /// it likes; then the app quits.
    void InEarlierRun(const std::function<void()>& run);

    /// Unlike the engine fixture's, these wait after each frame until the network and the workers have answered.
    static void RunFrames(int count = 1, float delta = FRAME);
    static void RunSeconds(float realSeconds);
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float realSeconds = 30);

    /// Each delivers its notice at once. No frame runs while the app is paused.
    static void Pause();
    static void Resume();
    static void Quit();

    /// Moves the wall clock forward.
    static void SkipTime(std::int64_t milliseconds);

    /// The items of a bucket as the last save wrote them to disk; empty when there is no such entry.
    JsonTable SavedBucket(const std::string& bucketKey) const;

    /// What the next boot uses; set `configFile` to use a configuration that exists already.
    AppOptions options;

private:
    ScratchFolder m_files;
};
