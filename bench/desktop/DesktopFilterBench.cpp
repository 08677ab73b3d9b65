// The desktop frame of DesktopFrameLargestRound with a colour-vision filter on (Deuteranopia):
// the same round, its scene shader, UI colours and clear colour through the mixer.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/Script.h"
#include "bench/BenchSupport.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"

namespace {

// No goal of its own: the filter's cost is this frame's beside DesktopFrameLargestRound's.
void DesktopFrameLargestRoundFiltered(benchmark::State& state) {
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
  auto opened = desktop::DesktopFrontEnd::Open(std::move(game), settings);
  if (!opened) {
    state.SkipWithError(opened.GetError().message.c_str());
    return;
  }
  desktop::DesktopFrontEnd& frontEnd = **opened;
  const bench::RoundIndex largest = bench::LargestRound(frontEnd.GetGame().Content());
  const std::string build = bench::BuildRoundCommand(largest);
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, desktop::WindowCommands(frontEnd), out, err);
  for (const std::string& line :
       {std::string("boot"), std::string("frames 1"), std::string("click Stage/SettingsButton"),
        std::string("click Settings/Box/Color"), std::string("click Settings/Box/Color"),
        std::string("click Settings/Box/Color"), std::string("click Settings/Box/Confirm"), std::string("play"),
        std::string("frames 300"), build, std::string("frames 120")})
    if (!runner.RunLine(line)) {
      state.SkipWithError(("script line '" + line + "' failed").c_str());
      return;
    }
  frontEnd.WaitForGpu();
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
  state.SetLabel(build + " under " + frontEnd.GetGame().State()["filter"]["profile"].get<std::string>());
}

BENCHMARK(DesktopFrameLargestRoundFiltered)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
