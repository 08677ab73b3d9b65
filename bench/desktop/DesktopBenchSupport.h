#pragma once

// What the desktop frame benchmarks share: the window at 1280x720 on the largest round of the
// sample content, and the frames timed one by one.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "bench/BenchSupport.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"

namespace bench {

struct OpenedRound {
  std::unique_ptr<desktop::DesktopFrontEnd> frontEnd;
  RoundIndex round;
  std::string build;  // the script line that built it
};

// Opens the window at fixed steps with no sound, plays `before` (script lines after the boot),
// starts the level as a player does and has the largest round take the board. Nothing, with the
// benchmark skipped saying why, when the window cannot open or a line fails.
inline std::optional<OpenedRound> OpenOnLargestRound(benchmark::State& state, const ScratchDataFolder& data,
                                                     std::optional<int> samples,
                                                     const std::vector<std::string>& before = {}) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  app::GameSettings game;
  game.seed = 1;
  game.dataDir = data.Path();
  desktop::DesktopSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.fixedStep = true;
  settings.audio = false;
  settings.samples = samples;
  auto opened = desktop::DesktopFrontEnd::Open(std::move(game), settings);
  if (!opened) {
    state.SkipWithError(opened.GetError().message.c_str());
    return std::nullopt;
  }
  OpenedRound result{std::move(*opened), {}, {}};
  result.round = LargestRound(result.frontEnd->GetGame().Content());
  result.build = BuildRoundCommand(result.round);
  std::vector<std::string> lines{"boot", "frames 1"};
  lines.insert(lines.end(), before.begin(), before.end());
  for (const char* line : {"play", "frames 300"}) lines.emplace_back(line);
  lines.push_back(result.build);
  lines.emplace_back("frames 120");
  std::ostringstream out, err;
  app::ScriptRunner runner(*result.frontEnd, desktop::WindowCommands(*result.frontEnd), out, err);
  for (const std::string& line : lines)
    if (!runner.RunLine(line)) {
      state.SkipWithError(("script line '" + line + "' failed").c_str());
      return std::nullopt;
    }
  result.frontEnd->WaitForGpu();
  return result;
}

// One frame an iteration, finished on the GPU. Every frame's own time is kept too: a software
// renderer's frames vary, and the median is the figure (median_ms, with p90_ms).
inline void TimeFrames(benchmark::State& state, desktop::DesktopFrontEnd& frontEnd) {
  std::vector<double> frameMs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frontEnd.RunFrames(1);
    frontEnd.WaitForGpu();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  if (frameMs.empty()) return;
  state.counters["median_ms"] = frameMs[frameMs.size() / 2];
  state.counters["p90_ms"] = frameMs[frameMs.size() * 9 / 10];
}

}  // namespace bench
