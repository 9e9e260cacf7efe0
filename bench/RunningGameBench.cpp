#include "RunningGame.h"
#include "Timing.h"
#include "platform/content/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"

namespace {

constexpr int BUSY_LEVEL = 3;

/// Whole frames of a race with its rival and HUD, each finished on the renderer.
void Frame(benchmark::State& state, const char* pipeline) {
    Autoplayer& player = StartRace(BUSY_LEVEL);
    Graphics::SetPipeline(*LoadAsset<RenderPipeline>(pipeline));
    TimeEach(state, [&] {
        player.PlayFrame();
        state.counters["draw_calls"] = Window::DrawAndWait();
    });
}

BENCHMARK_CAPTURE(Frame, low, "Configs/LowEndPipeline")->Apply(Steps);
BENCHMARK_CAPTURE(Frame, high, "Configs/HighEndPipeline")->Apply(Steps);

} // namespace
