#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "platform/engine/Result.h"
#include "platform/storage/DataFolder.h"

namespace app {

enum class RunMode { Window, Headless, Screenshot, CheckContent, Help, Version };

struct WindowSize {
  int width = 0;  // window points
  int height = 0;
};

// What the command line and the environment ask for.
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
  BootOptions boot;
  // VELMORA_WINDOW_SIZE=WxH: another shape than the phone's, for trying layouts.
  std::optional<WindowSize> windowSize;
  // VELMORA_SAMPLES=N: samples per pixel (1 for none), whatever the renderer.
  std::optional<int> samples;
};

// Reads one environment variable: the process's, or a test's.
using Environment = storage::EnvironmentLookup;

// A bad value, on the command line or in one of the variables the game reads, is an error that
// names it. An empty variable counts as unset.
[[nodiscard]] engine::Result<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                                       const Environment& environment = storage::ProcessEnvironment);
[[nodiscard]] std::string UsageText();
[[nodiscard]] std::string VersionText();

}  // namespace app
