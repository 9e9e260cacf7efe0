/*
 * Drives the app frame by frame inside the test's process, on files in a scratch folder. Tests
 * fill in options and the data directory first, since Boot and BootGame hand options to
 * App::Start. After that the Run methods move the app on, and SavedBucket reads back what was
 * saved to disk. InEarlierRun does a whole run in a forked child, so that its files outlast it but
 * its memory does not.
 */
#include "support/app/AppTest.h"

#include "app/Bootstrap.h"
#include "app/Components.h"
#include "core/save/BucketBase.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Log.h"
#include "platform/device/Worker.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

AppTest::AppTest() {
    using namespace std::chrono;
    Time::DriveWallClock(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    RegisterAllComponents();
    options.dataDirectory = m_files / "data";
    options.display = AppOptions::Display::NONE;
}

AppTest::~AppTest() {
    // Comes before m_files is destroyed, so no worker is still using the folder when it is
    // deleted.
    Worker::WaitForAll();
}

void AppTest::Boot() {
    NuCore::Bootstrap::LeaveGameOff();
    BootGame();
}

void AppTest::BootGame() {
    App::Start(options);
    RunFrames();
}

void AppTest::Configure(const JsonTable& configuration) {
    options.configFile = m_files / "config.json";
    Files::Write(options.configFile, Json(configuration).Dump());
}

void AppTest::SeedPreferences(const JsonTable& preferences) {
    Files::MakeDirectory(options.dataDirectory);
    Files::Write(options.dataDirectory / "preferences.json", Json(preferences).Dump());
}

void AppTest::EditRootComponents(const std::function<void(JsonTable&)>& edit) {
    Json scene = Resources::ReadJson("Scenes/Main");
    for (Json& object : scene.AsTable().Find("objects")->AsList()) {
        if (object["components"]["Bootstrap"].IsTable())
            edit(object.AsTable().Find("components")->AsTable());
    }
    WriteAsset("Scenes/Main.json", scene.Dump());
}

void AppTest::InEarlierRun(const std::function<void()>& run) {
    // Output still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Log::Catch("An earlier run", run);
        App::Stop();
        std::fflush(nullptr);
        // _exit skips destructors, so the child does not delete the scratch folder that the parent
        // still uses. The code is 0 only without a failure or a logged exception.
        _exit(HasFailure() || Log::ExceptionCount() > 0);
    }
    // Stays -1 if the wait collects no child, so the assertion fails then too.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

void AppTest::RunFrames(int count, float delta) {
    for (int frame = 0; frame < count; ++frame)
        App::RunDrivenFrame(delta);
}

void AppTest::RunSeconds(float realSeconds) {
    RunFrames(Math::RoundToInt(realSeconds / FRAME));
}

// Tests the condition before each frame and once more after the last, so one that holds already
// costs no frame.
bool AppTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    for (int framesLeft = Math::RoundToInt(realSeconds / FRAME); framesLeft > 0; --framesLeft) {
        if (condition())
            return true;
        RunFrames();
    }
    return condition();
}

void AppTest::Pause() {
    LifeCycle::RequestPause(true);
    LifeCycle::Deliver();
}

void AppTest::Resume() {
    LifeCycle::RequestPause(false);
    LifeCycle::Deliver();
}

void AppTest::Quit() {
    App::Stop();
}

void AppTest::SkipTime(std::int64_t milliseconds) {
    Time::DriveWallClock(Time::UnixMilliseconds() + milliseconds);
}

JsonTable AppTest::SavedBucket(const std::string& bucketKey) const {
    const Json preferences = Json::Parse(Files::Read(options.dataDirectory / "preferences.json").value_or("{}"));
    if (preferences[bucketKey].IsNull())
        return {};
    // An entry is a string that itself holds JSON, hence the second parse.
    const Json entry = Json::Parse(preferences[bucketKey].AsString());
    return NuCore::SaveData::BucketBase::BuildDecompressedData(entry.AsTable()).value();
}
