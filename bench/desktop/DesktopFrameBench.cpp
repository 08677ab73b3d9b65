// Frame time of the window front end at 1280x720 with the largest round of the sample content in
// play: the game step, the scene, the world texts and the UI, finished on the GPU, with and
// without multisampling. Without a
// display it renders through SDL's off-screen driver (Mesa's software renderer here).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "bench/BenchSupport.h"
#include "bench/desktop/DesktopBenchSupport.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace {

// Goal: the CPU column (the main thread's time a frame) at most half of 0944329's at 1280x720,
// measured in the same run.
void DesktopFrameLargestRound(benchmark::State& state) {
  const bench::ScratchDataFolder data;
  // The level starts as a player's does, then the largest round takes the board; the samples
  // per pixel are the ones asked for.
  const auto opened = bench::OpenOnLargestRound(state, data, static_cast<int>(state.range(0)));
  if (!opened) return;
  desktop::DesktopFrontEnd& frontEnd = *opened->frontEnd;
  bench::TimeFrames(state, frontEnd);
  state.SetLabel(opened->build + " (" + std::to_string(opened->round.chairs) + " members)");
  state.counters["renderers"] = static_cast<double>(frontEnd.GetGame().World().FindAll<engine::Renderer>().size());
  state.counters["drawCalls"] = frontEnd.LastDrawCalls();
  state.counters["copies"] = static_cast<double>(frontEnd.LastInstanceCount());
  state.counters["triangles"] = static_cast<double>(frontEnd.LastTriangleCount());
  state.counters["samples"] = frontEnd.Samples();
}

// The window's first frame as a player's launch has it: the process from its start to one frame
// drawn and written as a picture, and out (SDL's off-screen driver where there is no display).
// Goal: at most 0.75 of 0944329's time, measured in the same run.
void DesktopFirstFrameProcess(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench::ScratchDataFolder data;
  const std::string picture = data.Path() + "/first.png";
  double peak = 0;
  for (auto _ : state) {
    const bench::ProcessRun run =
        bench::RunProcess({bench::Binary(), "--screenshot", picture, "--frames", "1", "--data-dir", data.Path()});
    if (!run.ok) return state.SkipWithError("velmora --screenshot failed (no video driver?)");
    state.SetIterationTime(run.seconds);
    peak = run.peakMiB;
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(DesktopFirstFrameProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// With 4 samples per pixel, as the window draws on a graphics card, and without, as it draws on a
// software renderer (where samples cost two to three times the frame).
BENCHMARK(DesktopFrameLargestRound)
    ->ArgName("samples")
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
