#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Result.h"

namespace app {

enum class RunMode { Window, Headless, Screenshot, CheckContent, Help, Version };

// What the command line asks for.
struct Options {
  RunMode mode = RunMode::Window;
  std::optional<std::string> scriptPath;  // "-" is standard input
  std::optional<std::uint64_t> seed;
  std::optional<std::string> dataDir;
  bool developer = false;  // the developer panel
  int fps = 60;
  std::optional<std::string> contentDir;
  std::string screenshotPath;
  int screenshotFrames = 1;
};

[[nodiscard]] engine::Result<Options> ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string UsageText();
[[nodiscard]] std::string VersionText();

}  // namespace app
