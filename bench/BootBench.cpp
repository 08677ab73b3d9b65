// `velmora --headless` as a whole process: from exec to the stage screen and out, and the peak
// memory of a process that plays the content's largest round. What a player's launch and a
// script's run cost, dynamic loading included.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "gameplay/level/content/ContentLoader.h"

extern char** environ;

namespace {

struct ProcessRun {
  bool ok = false;
  double seconds = 0;
  double peakMiB = 0;
};

// Runs the game headless over a script in a file, its output thrown away.
ProcessRun RunHeadless(const std::string& dataDir, const std::string& script) {
  const std::string scriptPath = dataDir + "/bench-script.txt";
  std::ofstream(scriptPath) << script;
  std::vector<std::string> args = {VELMORA_BINARY, "--headless", "--seed",   "1",
                                   "--data-dir",   dataDir,      "--script", scriptPath};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return run;
}

void HeadlessBootToStageScreen(benchmark::State& state) {
  bench::ScratchDataFolder data;
  double peak = 0;
  for (auto _ : state) {
    const ProcessRun run = RunHeadless(data.Path(), "frames 1\nquit\n");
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
    const ProcessRun run = RunHeadless(data.Path(), script);
    if (!run.ok) return state.SkipWithError("velmora --headless failed");
    state.SetIterationTime(run.seconds);
    peak = run.peakMiB;
  }
  state.counters["peak_MiB"] = peak;
  state.SetLabel(bench::BuildRoundCommand(largest));
}
BENCHMARK(HeadlessLargestRoundPeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
