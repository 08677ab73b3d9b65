/*
 * Turns parsed options into one run of the game in a window and an exit code. Run prepares the
 * launch, opens the front end with settings derived from the options, plays the script if one was
 * given, then either saves a picture or hands control to the window's loop. Failures before the
 * window is open return early; the paths after it all end in the game's shutdown.
 */
#include "desktop/DesktopRun.h"

#include <cctype>
#include <iostream>
#include <string>

#include <SDL.h>

#include "app/DataFolderClaim.h"
#include "app/Launch.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/Window.h"
#include "desktop/WindowCommands.h"

namespace desktop {
namespace {

DesktopSettings DesktopSettingsFor(const app::Options& options) {
  const bool screenshot = options.mode == app::RunMode::Screenshot;
  DesktopSettings settings;
  settings.fixedStep = screenshot;
  // A screenshot plays no sound: no device is opened and nothing is synthesised for it.
  settings.audio = !screenshot;
  settings.fps = options.fps;
  if (options.windowSize) {
    settings.width = options.windowSize->width;
    settings.height = options.windowSize->height;
  }
  settings.samples = options.samples;
  return settings;
}

// A player who started the game from a menu sees no standard error: the refusal is shown in a
// small window of its own too, until the player closes it.
void ShowRefusal(std::string message) {
  if (!HasDisplay()) return;
  // The cast comes first because toupper is undefined for negative values other than EOF, which a
  // plain char from a UTF-8 message can hold.
  if (!message.empty()) message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", (message + ".").c_str(), nullptr);
}

int WriteScreenshot(DesktopFrontEnd& desktop, const app::Options& options, std::ostream& out, std::ostream& err) {
  desktop.RunFrames(options.screenshotFrames);
  if (auto written = desktop.WriteScreenshot(options.screenshotPath); !written) {
    err << "velmora: " << written.GetError().message << std::endl;
    return 1;
  }
  const Viewport size = desktop.Drawable();
  out << "screenshot written: " << options.screenshotPath << " (" << size.width << "x" << size.height << ")"
      << std::endl;
  return 0;
}

}  // namespace

int Run(const app::Options& options, std::ostream& out, std::ostream& err) {
  const bool screenshot = options.mode == app::RunMode::Screenshot;
  auto prepared = app::PrepareLaunch(options, std::cin);
  if (const auto* refused = std::get_if<app::LaunchRefusal>(&prepared)) {
    err << "velmora: " << refused->message << std::endl;
    if (refused->exitCode == app::kDataFolderInUse && !screenshot) ShowRefusal(refused->message);
    return refused->exitCode;
  }
  app::Launch& launch = std::get<app::Launch>(prepared);
  // Only the game settings are moved out; launch has to stay alive because its script stream is
  // read further down.
  auto frontEnd = DesktopFrontEnd::Open(std::move(launch.game), DesktopSettingsFor(options));
  if (!frontEnd) {
    err << "velmora: " << frontEnd.GetError().message << std::endl;
    return kNoVideo;
  }
  DesktopFrontEnd& desktop = **frontEnd;

  app::ScriptRunner runner(desktop, WindowCommands(desktop), out, err);
  int code = 0;
  if (options.scriptPath) code = runner.Run(launch.script.Stream());
  // A failed script keeps its own exit code and no picture is written. In play mode a failure, or
  // a script that quit, skips the loop.
  if (screenshot) {
    if (code == 0) code = WriteScreenshot(desktop, options, out, err);
  } else if (code == 0 && !runner.QuitRequested()) {
    desktop.RunUntilClosed();
  }
  // The front end owns the game, so this has to come before frontEnd goes out of scope.
  desktop.GetGame().Shutdown();
  return code;
}

}  // namespace desktop
