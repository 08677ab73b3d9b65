#include "headless/HeadlessFrontEnd.h"

#include <fstream>
#include <iostream>
#include <random>

#include "app/DataFolderClaim.h"
#include "app/SystemClock.h"
#include "platform/engine/Gyroscope.h"
#include "platform/engine/Log.h"

namespace headless {

HeadlessFrontEnd::HeadlessFrontEnd(app::GameSettings settings, int fps)
    : _game(std::move(settings)), _step(1.0 / static_cast<double>(fps)) {
  _game.World().Wall().Set(app::SystemLocalTime());
  // A phone's gyroscope, at rest until a script turns it.
  engine::Gyroscope::Attach(true);
  engine::Gyroscope::SetRate({0, 0, 0});
}

engine::Status HeadlessFrontEnd::Boot() { return _game.Boot(); }

void HeadlessFrontEnd::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    _game.World().Wall().Advance(_step);
    _game.Step(_step);
  }
}

int Run(const app::Options& options, std::istream& standardInput, std::ostream& out, std::ostream& err) {
  app::GameSettings settings;
  settings.seed = options.seed ? *options.seed : std::random_device{}();
  settings.dataDir = options.dataDir;
  settings.boot = options.boot;
  settings.developer = options.developer;
  if (!options.seed) engine::Log::Info("random seed " + std::to_string(settings.seed));

  std::ifstream file;
  std::istream* input = &standardInput;
  if (options.scriptPath && *options.scriptPath != "-") {
    if (const engine::Status opened = app::OpenScriptFile(*options.scriptPath, file); !opened) {
      err << "velmora: " << opened.GetError().message << std::endl;
      return 2;
    }
    input = &file;
  }

  // Held until the process ends, after the quit hooks' last writes.
  const auto dataFolder = app::ClaimDataFolder(settings.dataDir);
  if (!dataFolder) {
    err << "velmora: " << dataFolder.GetError().message << std::endl;
    return app::kDataFolderInUse;
  }
  HeadlessFrontEnd frontEnd(std::move(settings), options.fps);
  if (const engine::Status booted = frontEnd.Boot(); !booted) {
    err << "velmora: the game cannot start: " << booted.GetError().message << std::endl;
    return 1;
  }
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  const int code = runner.Run(*input);
  frontEnd.GetGame().Shutdown();
  return code;
}

}  // namespace headless
