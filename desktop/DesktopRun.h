#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace desktop {

// Exit code when no video driver works here.
inline constexpr int kNoVideo = 3;

// `velmora` and `velmora --screenshot FILE --frames N [--script FILE]`: opens the window, runs
// the script in it, then writes the screenshot or plays until the window closes. Returns the exit
// code.
[[nodiscard]] int Run(const app::Options& options, std::ostream& out, std::ostream& err);

}  // namespace desktop
