#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Times `step` once an iteration, and reports the counters `p50_ms` and `p99_ms`: a frame is judged by its
/// worst moments, which a mean hides. `prepare` runs untimed before each step.
void TimeEach(benchmark::State& state, const std::function<void()>& step, const std::function<void()>& prepare = {});

/// The settings that a benchmark timed that way needs.
void Steps(benchmark::internal::Benchmark* benchmark);
