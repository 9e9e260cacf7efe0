/*
 * Fills the showcase scene with foam up to the benchmark's argument and times whole frames of it,
 * once for each render pipeline. The scene is loaded afresh for a run and unloaded after it, so
 * blobs added for one run do not count in the next.
 */
#include "Timing.h"
#include "app/Components.h"
#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/window/Window.h"

namespace {

constexpr float FRAME = 1.0f / 60;

/// The showcase with its pop-up closed and that many blobs in view, every frame finished on the renderer.
void Draw(benchmark::State& state, const char* pipeline) {
    RegisterAllComponents();
    if (!Window::IsOpen())
        Window::Open("Benchmark", 540, 960, Window::Mode::OFFSCREEN);
    Graphics::SetPipeline(*LoadAsset<RenderPipeline>(pipeline));
    Scenes::LoadNow("Showcase");
    SceneObject::FindNamed("PopUp")->SetActive(false);
    const Handle<SceneObject> foam = SceneObject::FindNamed("Foam");
    Random random;
    // Blobs already in the scene count too, so 150 means 150 in all. Child(0) is the pattern for
    // the rest and must exist.
    while (foam->ChildCount() < state.range(0)) {
        const float along = random.Range(-2.0f, 6.0f);
        // The height limit follows the slope: 1 up to along = 0, then rising, so along = 5 allows
        // 1 + 5 * 0.7 = 4.5.
        Instantiate(foam->Child(0), foam)
            ->SetLocalPosition({0, random.Range(0.0f, 1 + std::max(along, 0.0f) * 0.7f), along});
    }

    TimeEach(state, [&state] {
        Engine::RunFrame(FRAME);
        // Overwritten every frame, so the report shows the last frame's count.
        state.counters["draw_calls"] = Window::DrawAndWait();
    });
    Scenes::Unload("Showcase");
    Engine::RunFrame(FRAME);
}

BENCHMARK_CAPTURE(Draw, low, "Configs/LowEndPipeline")->Arg(150)->Arg(600)->Apply(Steps);
BENCHMARK_CAPTURE(Draw, high, "Configs/HighEndPipeline")->Arg(150)->Arg(600)->Apply(Steps);

} // namespace
