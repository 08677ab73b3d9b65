// `velmora --headless` as a whole process: from exec to the stage screen and out, and the peak
// memory of a process that plays the content's largest round. What a player's launch and a
// script's run cost, dynamic loading included.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "gameplay/level/content/ContentLoader.h"

namespace {

void HeadlessBootToStageScreen(benchmark::State& state) {
  bench::ScratchDataFolder data;
  double peak = 0;
  for (auto _ : state) {
    const bench::ProcessRun run = bench::RunHeadless(data.Path(), "frames 1\nquit\n");
    if (!run.ok) return state.SkipWithError("velmora --headless failed");
    state.SetIterationTime(run.seconds);
    peak = run.peakMiB;
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(HeadlessBootToStageScreen)->Unit(benchmark::kMillisecond)->UseManualTime();

void HeadlessLargestRoundPeakMemory(benchmark::State& state) {
  bench::ScratchDataFolder data;
  auto content = Managers::Level::ContentLoader::Load(VELMORA_DEFAULT_CONTENT_DIR);
  if (!content) return state.SkipWithError("the content does not load");
  const bench::RoundIndex largest = bench::LargestRound(*content);
  const std::string script =
      "frames 2\nplay\nframes 300\n" + bench::BuildRoundCommand(largest) + "\nframes 240\nquit\n";
  double peak = 0;
  for (auto _ : state) {
    const bench::ProcessRun run = bench::RunHeadless(data.Path(), script);
    if (!run.ok) return state.SkipWithError("velmora --headless failed");
    state.SetIterationTime(run.seconds);
    peak = run.peakMiB;
  }
  state.counters["peak_MiB"] = peak;
  state.SetLabel(bench::BuildRoundCommand(largest));
}
BENCHMARK(HeadlessLargestRoundPeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
