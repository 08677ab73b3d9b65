/*
 * Prepares a launch, boots the game without a window, runs the script against it and returns an
 * exit code. The wall clock starts at the system's local time, then advances one step per frame.
 */
#include "headless/HeadlessFrontEnd.h"

#include <iostream>

#include "app/Launch.h"
#include "app/SystemClock.h"
#include "platform/engine/Gyroscope.h"

namespace headless {

// The step is in seconds: 50 fps gives 0.02.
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
    // The wall clock moves first, so the frame already sees its new time.
    _game.World().Wall().Advance(_step);
    _game.Step(_step);
  }
}

int Run(const app::Options& options, std::istream& standardInput, std::ostream& out, std::ostream& err) {
  auto prepared = app::PrepareLaunch(options, standardInput);
  if (const auto* refused = std::get_if<app::LaunchRefusal>(&prepared)) {
    err << "velmora: " << refused->message << std::endl;
    return refused->exitCode;
  }
  app::Launch& launch = std::get<app::Launch>(prepared);
  // Moves out just the game settings; the launch stays alive because its script is streamed below.
  HeadlessFrontEnd frontEnd(std::move(launch.game), options.fps);
  if (const engine::Status booted = frontEnd.Boot(); !booted) {
    err << "velmora: the game cannot start: " << booted.GetError().message << std::endl;
    return 1;
  }
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  const int code = runner.Run(launch.script.Stream());
  frontEnd.GetGame().Shutdown();
  return code;
}

}  // namespace headless
