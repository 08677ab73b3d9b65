// Peak memory of the window front end at 1280x720 with the largest round of the sample content in
// play, beside an empty OpenGL window's on the same renderer (velmora_empty_window): both whole
// processes, their peak resident sets, and the difference, which is what the game adds. The
// window drawing a single triangle shows how much of that any first shader costs, and the
// pipeline window (velmora_pipeline_window: the game's programs in the game's GL states, one cube,
// no game) how much the renderer needs for what the game asks of it.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <fstream>

#include "bench/BenchSupport.h"
#include "gameplay/level/content/ContentLoader.h"

namespace {

constexpr int kFrames = 120;

// Goal: the game at most 24 MiB over the empty window (over_MiB).
void DesktopPeakMemoryOverEmptyWindow(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench::ScratchDataFolder data;
  auto content = Managers::Level::ContentLoader::Load(VELMORA_CONTENT_DIR);
  if (!content) return state.SkipWithError(content.GetError().message.c_str());
  const std::string script = data.Path() + "/largest.txt";
  std::ofstream(script) << "boot\nframes 1\nplay\nframes 300\n"
                        << bench::BuildRoundCommand(bench::LargestRound(*content)) << "\nframes " << kFrames << "\n";
  const std::string picture = data.Path() + "/largest.png";
  double game = 0;
  double empty = 0;
  double triangle = 0;
  double pipeline = 0;
  for (auto _ : state) {
    setenv("VELMORA_WINDOW_SIZE", "1280x720", 1);
    const bench::ProcessRun played = bench::RunProcess({bench::Binary(), "--screenshot", picture, "--frames", "1",
                                                        "--script", script, "--data-dir", data.Path(), "--seed", "1"});
    unsetenv("VELMORA_WINDOW_SIZE");
    if (!played.ok) return state.SkipWithError("velmora --screenshot failed (no video driver?)");
    const bench::ProcessRun window =
        bench::RunProcess({VELMORA_EMPTY_WINDOW_BINARY, "1280", "720", std::to_string(kFrames)});
    if (!window.ok) return state.SkipWithError("velmora_empty_window failed (no video driver?)");
    const bench::ProcessRun drawing =
        bench::RunProcess({VELMORA_EMPTY_WINDOW_BINARY, "1280", "720", std::to_string(kFrames), "triangle"});
    if (!drawing.ok) return state.SkipWithError("velmora_empty_window triangle failed");
    const bench::ProcessRun floor =
        bench::RunProcess({VELMORA_PIPELINE_WINDOW_BINARY, "1280", "720", std::to_string(kFrames)});
    if (!floor.ok) return state.SkipWithError("velmora_pipeline_window failed");
    game = played.peakMiB;
    empty = window.peakMiB;
    triangle = drawing.peakMiB;
    pipeline = floor.peakMiB;
    state.SetIterationTime(played.seconds);
  }
  state.counters["game_MiB"] = game;
  state.counters["empty_window_MiB"] = empty;
  state.counters["over_MiB"] = game - empty;
  // The same window drawing one triangle with a shader: the software renderer's compiler alone,
  // a fairer floor, since any game that draws pays it.
  state.counters["one_triangle_MiB"] = triangle;
  state.counters["over_one_triangle_MiB"] = game - triangle;
  // The renderer's floor for the game's pipeline, over the empty window: what the game adds
  // beyond it is its own.
  state.counters["pipeline_over_MiB"] = pipeline - empty;
}
BENCHMARK(DesktopPeakMemoryOverEmptyWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
