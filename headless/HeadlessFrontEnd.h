#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Script.h"

namespace headless {

// The windowless front end: it steps the game at a fixed frame step, as fast as the CPU allows,
// and moves the wall clock along with the frames.
class HeadlessFrontEnd final : public app::ScriptHost {
 public:
  HeadlessFrontEnd(app::GameSettings settings, int fps);

  // Boots the game; an error means nothing can play.
  [[nodiscard]] engine::Status Boot();

  void RunFrames(int frames) override;
  [[nodiscard]] double FrameStep() const override { return _step; }
  [[nodiscard]] app::Game& GetGame() override { return _game; }

 private:
  app::Game _game;
  double _step;
};

// Runs `velmora --headless`: boots the game, then the script. Returns the process exit code.
[[nodiscard]] int Run(const app::Options& options, std::istream& standardInput, std::ostream& out, std::ostream& err);

}  // namespace headless
