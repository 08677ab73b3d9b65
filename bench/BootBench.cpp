// `velmora --headless` as a whole process: from exec to the stage screen and out, and the peak
// memory of a process that plays the content's largest round. What a player's launch and a
// script's run cost, dynamic loading included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "gameplay/level/content/ContentLoader.h"

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// A player's launch: the data folder on the disk the build is on, holding what earlier launches
// left (one launch fills it before the clock runs). Each iteration also boots from a folder in
// memory, in turn with the one on disk so both see the same load; the iteration's time is the
// boot on disk.
// Goal: on disk, at most 0.8 of 0944329's time on disk, measured in the same run
// (VELMORA_BENCH_BINARY), and within 1 ms of the boot in memory (disk_over_memory_ms <= 1).
void HeadlessBootToStageScreen(benchmark::State& state) {
  bench::ScratchDataFolder disk(bench::Place::Disk);
  bench::ScratchDataFolder memory(bench::Place::Memory);
  const std::string script = "boot\nframes 1\nquit\n";
  for (const auto* folder : {&disk, &memory})
    if (!bench::RunHeadless(folder->Path(), script).ok) return state.SkipWithError("velmora --headless failed");
  std::vector<double> diskMs, memoryMs;
  double peak = 0;
  for (auto _ : state) {
    const bench::ProcessRun onDisk = bench::RunHeadless(disk.Path(), script);
    const bench::ProcessRun inMemory = bench::RunHeadless(memory.Path(), script);
    if (!onDisk.ok || !inMemory.ok) return state.SkipWithError("velmora --headless failed");
    state.SetIterationTime(onDisk.seconds);
    diskMs.push_back(onDisk.seconds * 1e3);
    memoryMs.push_back(inMemory.seconds * 1e3);
    peak = onDisk.peakMiB;
  }
  state.counters["disk_ms"] = Median(diskMs);
  state.counters["memory_ms"] = Median(memoryMs);
  state.counters["disk_over_memory_ms"] = Median(diskMs) - Median(memoryMs);
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(HeadlessBootToStageScreen)->Unit(benchmark::kMillisecond)->UseManualTime();

// No goal of its own: the figure beside the build before a change (VELMORA_BENCH_BINARY).
void HeadlessLargestRoundPeakMemory(benchmark::State& state) {
  bench::ScratchDataFolder data;
  auto content = Managers::Level::ContentLoader::Load(VELMORA_DEFAULT_CONTENT_DIR);
  if (!content) return state.SkipWithError("the content does not load");
  const bench::RoundIndex largest = bench::LargestRound(*content);
  const std::string script =
      "boot\nframes 1\nplay\nframes 300\n" + bench::BuildRoundCommand(largest) + "\nframes 240\nquit\n";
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
