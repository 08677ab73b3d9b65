#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "gameplay/level/content/ContentSet.h"

namespace bench {

// A data folder of the run's own: a benchmark never touches a player's saves. It lives in memory
// where the machine has a tmpfs, so a figure measures the game and not the disk's flushes.
class ScratchDataFolder {
 public:
  ScratchDataFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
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

}  // namespace bench
