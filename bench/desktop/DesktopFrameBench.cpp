// Frame time of the window front end with a full stadium (10 rows of 10 chairs: about 300
// renderers) at 1280x720: the game step, the scene, the world texts and the UI, finished on the GPU.
// Without a display it renders through SDL's off-screen driver (Mesa's software renderer here).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/DevScene.h"
#include "desktop/DesktopFrontEnd.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace {

void DesktopFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  desktop::DesktopSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.fixedStep = true;
  settings.audio = false;
  auto opened = desktop::DesktopFrontEnd::Open(app::GameSettings{}, settings);
  if (!opened) {
    state.SkipWithError(opened.GetError().message.c_str());
    return;
  }
  desktop::DesktopFrontEnd& frontEnd = **opened;
  app::DevScene::Build(frontEnd.GetGame().World(), {static_cast<int>(state.range(0)), static_cast<int>(state.range(0))});
  frontEnd.RunFrames(10);
  frontEnd.WaitForGpu();
  for (auto _ : state) {
    frontEnd.RunFrames(1);
    frontEnd.WaitForGpu();
  }
  state.counters["renderers"] = static_cast<double>(frontEnd.GetGame().World().FindAll<engine::Renderer>().size());
  state.counters["drawCalls"] = frontEnd.LastDrawCalls();
}

BENCHMARK(DesktopFrame)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
