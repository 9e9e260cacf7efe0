#include "core/utils/JsonSerializer.h"
#include "platform/storage/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using NuCore::Utils::JsonSerializer;

/// One object of that many members, as a large answer or a large save holds.
Json WideTable(int members) {
    JsonTable table;
    for (int i = 0; i < members; ++i)
        table.Set(fmt::format("member{:06}", i), i % 3 == 0 ? Json(fmt::format("text {}", i)) : Json(i));
    return table;
}

/// Reads and writes it once an iteration. Each should cost what the members number: the rate of `members` stays flat.
void WideObject(benchmark::State& state, bool dialect) {
    const int members = static_cast<int>(state.range(0));
    const std::string text =
        dialect ? JsonSerializer::JsonEncode(WideTable(members)).value() : WideTable(members).Dump();
    for (auto _ : state) {
        const Json value = dialect ? JsonSerializer::JsonDecode(text) : Json::Parse(text);
        benchmark::DoNotOptimize(dialect ? JsonSerializer::JsonEncode(value)->size() : value.Dump().size());
    }
    state.counters["members"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(WideObject, standard, false)->Arg(40000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WideObject, dialect, true)->Arg(40000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace
