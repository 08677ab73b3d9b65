#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <filesystem>
#include <string>
#include <system_error>

#include "gameplay/level/content/ContentSet.h"

extern char** environ;

namespace bench {

// Where a scratch data folder lives.
enum class Place {
  Memory,  // a tmpfs where the machine has one: a figure of the game, not of the disk's flushes
  Disk,    // the build's own folder, on a disk as a player's data folder is
};

// A data folder of the run's own: a benchmark never touches a player's saves.
class ScratchDataFolder {
 public:
  explicit ScratchDataFolder(Place place = Place::Memory) {
    std::error_code error;
    std::filesystem::path base = VELMORA_BENCH_DISK_DIR;
    if (place == Place::Memory)
      base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
    std::string pattern = (base / "velmora-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) _path = pattern;
    ::unsetenv("VELMORA_DATA_DIR");  // it would win over the folder given
  }
  ~ScratchDataFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
  [[nodiscard]] const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

struct RoundIndex {
  std::size_t stage = 0;
  std::size_t level = 0;
  std::size_t round = 0;
  long long chairs = -1;  // seats that hold a member when the round starts
};

inline long long PlayableChairs(const Managers::Level::RoundData& round) {
  if (round.randomizeStartingPositions) return static_cast<long long>(round.dimensions.x) * round.dimensions.y;
  long long seated = 0;
  for (const auto& cell : round.arrangement) seated += cell.HasTemplate();
  return seated;
}

// The round of the content with the most members seated at its start.
inline RoundIndex LargestRound(const Managers::Level::ContentSet& content) {
  RoundIndex largest;
  for (std::size_t s = 0; s < content.stages.size(); ++s)
    for (std::size_t l = 0; l < content.stages[s].levelData.size(); ++l)
      for (std::size_t r = 0; r < content.stages[s].levelData[l].rounds.size(); ++r)
        if (const long long chairs = PlayableChairs(content.stages[s].levelData[l].rounds[r]); chairs > largest.chairs)
          largest = {s, l, r, chairs};
  return largest;
}

// The script command that has the board build that round.
inline std::string BuildRoundCommand(const RoundIndex& round) {
  return "build-round " + std::to_string(round.stage) + " " + std::to_string(round.level) + " " +
         std::to_string(round.round);
}

// One run of a whole process.
struct ProcessRun {
  bool ok = false;
  double seconds = 0;
  double peakMiB = 0;
};

// Runs a program with these arguments, its output thrown away, through velmora_process_meter: the
// time is from the spawn to the exit, the memory the program's own peak resident set, the same
// whatever this process holds (spawned from here, a program would report at least this
// process's memory as its peak).
inline ProcessRun RunProcess(std::vector<std::string> args) {
  args.insert(args.begin(), VELMORA_PROCESS_METER_BINARY);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  ProcessRun run;
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(report[1]);
  std::string text;
  if (spawned == 0) {
    char buffer[128];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(report[0]);
  if (spawned != 0) return run;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  int exitStatus = -1;
  long peakKiB = 0;
  if (std::sscanf(text.c_str(), "%d %lf %ld", &exitStatus, &run.seconds, &peakKiB) != 3) return run;
  run.ok = exitStatus == 0;
  run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
  return run;
}

// The binary the process benchmarks run: the build's own, or $VELMORA_BENCH_BINARY (another
// build's, to measure a change against it in the same run).
inline std::string Binary() {
  const char* other = std::getenv("VELMORA_BENCH_BINARY");
  return other && *other ? other : VELMORA_BINARY;
}

// Runs the game headless over a script in a file.
inline ProcessRun RunHeadless(const std::string& dataDir, const std::string& script) {
  const std::string scriptPath = dataDir + "/bench-script.txt";
  std::ofstream(scriptPath) << script;
  return RunProcess({Binary(), "--headless", "--seed", "1", "--data-dir", dataDir, "--script", scriptPath});
}

}  // namespace bench
