// The logic of one headless frame: the idle stage screen, and the content's largest round in play
// while it waits for a tap. No drawing: what every frame costs before a front end presents it.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/Script.h"
#include "bench/BenchSupport.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Log.h"

namespace {

constexpr int kFps = 60;

app::GameSettings Settings(const bench::ScratchDataFolder& data) {
  app::GameSettings settings;
  settings.seed = 1;
  settings.dataDir = data.Path();
  return settings;
}

// No goal of its own: the figure beside the build before a change.
void IdleStageScreenFrame(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  bench::ScratchDataFolder data;
  headless::HeadlessFrontEnd frontEnd(Settings(data), kFps);
  if (!frontEnd.Boot()) return state.SkipWithError("the game does not boot");
  frontEnd.RunFrames(120);
  for (auto _ : state) frontEnd.RunFrames(1);
}
BENCHMARK(IdleStageScreenFrame)->Unit(benchmark::kMicrosecond);

// No goal of its own: the figure beside the build before a change.
void LargestRoundInPlayFrame(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  bench::ScratchDataFolder data;
  headless::HeadlessFrontEnd frontEnd(Settings(data), kFps);
  if (!frontEnd.Boot()) return state.SkipWithError("the game does not boot");
  const bench::RoundIndex largest = bench::LargestRound(frontEnd.GetGame().Content());
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  for (const std::string& line :
       {std::string("boot"), std::string("frames 1"), std::string("play"), std::string("frames 300"),
        bench::BuildRoundCommand(largest), std::string("frames 240")})
    if (!runner.RunLine(line)) return state.SkipWithError(("script line '" + line + "' failed").c_str());
  for (auto _ : state) frontEnd.RunFrames(1);
  state.SetLabel(bench::BuildRoundCommand(largest) + " (" + std::to_string(largest.chairs) + " members)");
}
BENCHMARK(LargestRoundInPlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
