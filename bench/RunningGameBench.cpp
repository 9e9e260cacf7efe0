#include "RunningGame.h"
#include "Timing.h"
#include "app/App.h"
#include "game/foam/Globule.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/screens/FakeSplashScreen.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"

namespace {

constexpr int BUSY_LEVEL = 3;

void DrawFrame() {
    App::RunDrivenFrame(Autoplayer::FRAME);
    Window::DrawAndWait();
}

/// From the start of the game to its first frame, and on until the loading overlay has gone. Run it by itself: what
/// another benchmark has loaded is not loaded again.
void Launch(benchmark::State& state) {
    const auto milliseconds = [began = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    };
    for ([[maybe_unused]] auto once : state) {
        StartGame();
        DrawFrame();
        state.counters["first_frame_ms"] = milliseconds();
        while (SceneObject::FindFirst<FakeSplashScreen>())
            DrawFrame();
        state.counters["playable_ms"] = milliseconds();
    }
}

/// From asking for each level in turn to its first drawn frame.
void LevelChange(benchmark::State& state) {
    StartRace(1);
    int level = 1;
    TimeEach(state, [&] {
        const Handle<Level> before = Level::Instance();
        LevelManager::Instance()->LoadLevel(++level);
        while (before || !Level::Instance())
            DrawFrame();
    });
}

/// Whole frames of a race with its rival and HUD, each finished on the renderer.
void Frame(benchmark::State& state, const char* pipeline) {
    Autoplayer& player = StartRace(BUSY_LEVEL);
    Graphics::SetPipeline(*LoadAsset<RenderPipeline>(pipeline));
    TimeEach(state, [&] {
        player.PlayFrame();
        state.counters["draw_calls"] = Window::DrawAndWait();
    });
}

/// The same frames without drawing, while a bank of foam beside the track keeps that many blobs alive.
void Simulate(benchmark::State& state) {
    Autoplayer& player = StartRace(BUSY_LEVEL);
    const Handle<Character> runner = Level::Instance()->GetPlayer()->GetComponent<Character>();
    Random random;
    const auto topUp = [&] {
        for (auto count = std::ssize(SceneObject::FindAll<Globule>()); count < state.range(0); ++count)
            runner->GetWeapon()->InstantiateGlobule(
                {3, random.Range(0.0f, 3.0f), runner->Object().Position().z + random.Range(0.0f, 40.0f)});
    };
    TimeEach(
        state, [&] { player.PlayFrame(); }, topUp);
}

BENCHMARK(Launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Simulate)->Arg(100)->Arg(300)->Arg(1000)->Apply(Steps);
BENCHMARK_CAPTURE(Frame, low, "Configs/LowEndPipeline")->Apply(Steps);
BENCHMARK_CAPTURE(Frame, high, "Configs/HighEndPipeline")->Apply(Steps);
BENCHMARK(LevelChange)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
