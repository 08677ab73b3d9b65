// A whole level played headless by a player that taps couples: game seconds over wall seconds,
// boot excluded. The first level of the content, from a fresh data folder, from PLAY to its win
// and the game's tear-down after it (the world's objects destroyed, its files closed), which a
// level's run pays as surely as its frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BenchSupport.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Log.h"
#include "tools/player/CouplePlayer.h"

namespace {

constexpr int kFps = 60;

// Goal: x_realtime at least 1.5 times 0944329's, measured in the same run (this benchmark built on
// 0944329, alternating with this one).
void WholeScriptedLevel(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    bench::ScratchDataFolder data;
    app::GameSettings settings;
    settings.seed = 11;
    settings.dataDir = data.Path();
    auto frontEnd = std::make_unique<headless::HeadlessFrontEnd>(std::move(settings), kFps);
    if (!frontEnd->Boot()) return state.SkipWithError("the game does not boot");
    player::CouplePlayer player(*frontEnd);

    // The boot ends when the stage screen is up, in the game scene; the level runs from PLAY.
    if (!app::RunUntilGameScene(*frontEnd)) return state.SkipWithError("the boot never reaches the game scene");
    frontEnd->RunFrames(1);
    const auto start = std::chrono::steady_clock::now();
    if (!player.PressPlay()) return state.SkipWithError("the stage screen takes no PLAY");
    const player::LevelOutcome outcome = player.PlayLevel(false, 60 * kFps * 10);
    if (outcome.end != player::LevelEnd::Won) return state.SkipWithError("the player did not win the level");
    frontEnd.reset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.SetIterationTime(seconds);
    wallSeconds += seconds;
    gameSeconds += static_cast<double>(outcome.frames) / static_cast<double>(kFps);
    state.counters["taps"] = outcome.taps;
  }
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(WholeScriptedLevel)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
