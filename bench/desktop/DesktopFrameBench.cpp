// Frame time of the window front end at 1280x720 with the largest round of the sample content in
// play: the game step, the scene, the world texts and the UI, finished on the GPU, with and
// without multisampling. Without a
// display it renders through SDL's off-screen driver (Mesa's software renderer here).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/Script.h"
#include "bench/BenchSupport.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace {

// Goal: the CPU column (the main thread's time a frame) at most half of 0944329's at 1280x720,
// measured in the same run.
void DesktopFrameLargestRound(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench::ScratchDataFolder data;
  app::GameSettings game;
  game.seed = 1;
  game.dataDir = data.Path();
  desktop::DesktopSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.fixedStep = true;
  settings.audio = false;
  settings.samples = static_cast<int>(state.range(0));  // samples per pixel asked for
  auto opened = desktop::DesktopFrontEnd::Open(std::move(game), settings);
  if (!opened) {
    state.SkipWithError(opened.GetError().message.c_str());
    return;
  }
  desktop::DesktopFrontEnd& frontEnd = **opened;
  const bench::RoundIndex largest = bench::LargestRound(frontEnd.GetGame().Content());
  const std::string build = bench::BuildRoundCommand(largest);
  // The level starts as a player's does, then the largest round takes the board.
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, desktop::WindowCommands(frontEnd), out, err);
  for (const std::string& line : {std::string("boot"), std::string("frames 1"), std::string("play"),
                                  std::string("frames 300"), build, std::string("frames 120")})
    if (!runner.RunLine(line)) {
      state.SkipWithError(("script line '" + line + "' failed").c_str());
      return;
    }
  frontEnd.WaitForGpu();
  // Every frame's own time too: a software renderer's frames vary, and the median is the figure.
  std::vector<double> frameMs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frontEnd.RunFrames(1);
    frontEnd.WaitForGpu();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  if (!frameMs.empty()) {
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p90_ms"] = frameMs[frameMs.size() * 9 / 10];
  }
  state.SetLabel(build + " (" + std::to_string(largest.chairs) + " members)");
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
