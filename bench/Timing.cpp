/*
 * Runs a step repeatedly under its own clock and reports percentiles as well as the library's
 * mean. Steps() supplies the matching settings: without manual time the library would ignore the
 * times passed to SetIterationTime and count the untimed preparation too.
 */
#include "Timing.h"

#include "platform/device/Log.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int ITERATIONS = 1000;
/// Shaders are compiled and buffers grown during these.
constexpr int WARM_UP_STEPS = 30;

double Seconds(const std::function<void()>& step, const std::function<void()>& prepare) {
    if (prepare)
        prepare();
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void TimeEach(benchmark::State& state, const std::function<void()>& step, const std::function<void()>& prepare) {
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        Seconds(step, prepare);
    std::vector<double> times;
    while (state.KeepRunning())
        state.SetIterationTime(times.emplace_back(Seconds(step, prepare)));
    // Checked before the percentiles, so a run with logged exceptions reports an error instead of
    // figures.
    if (Log::ExceptionCount() > 0)
        return state.SkipWithError("a callback threw");
    std::sort(times.begin(), times.end());
    // Indexes into the sorted times: 1000 samples give 500 and 990, which leaves nine slower ones.
    // With 11 samples, 11 * 99 / 100 is 10, the slowest.
    state.counters["p50_ms"] = times[times.size() / 2] * 1000;
    state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1000;
}

void Steps(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(ITERATIONS)->UseManualTime()->Unit(benchmark::kMillisecond);
}
