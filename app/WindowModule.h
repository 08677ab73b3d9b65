#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// The window front end is a module of its own beside the binary, loaded only when a window is
// asked for: a headless run then maps no window, sound or GL library. The module takes the
// game's code from the binary that loads it (one copy of every global), so the two come from
// the same build.
inline constexpr const char* kWindowModuleFile = "velmora_desktop.so";

// The module's one entry point: runs the window (or the screenshot) and returns the exit code.
inline constexpr const char* kWindowModuleEntry = "velmora_desktop_run";
using WindowModuleEntry = int (*)(const Options& options, std::ostream& out, std::ostream& err);

// Exit code when the window front end cannot be loaded.
inline constexpr int kNoWindowModule = 2;

// The folder of the running binary, empty when the system cannot tell.
[[nodiscard]] std::filesystem::path ExecutableFolder();

// Loads the module from `folder` and hands it the run; says on `err` what is missing when it
// cannot be loaded.
[[nodiscard]] int RunWindowModule(const std::filesystem::path& folder, const Options& options, std::ostream& out,
                                  std::ostream& err);

}  // namespace app
