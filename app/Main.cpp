// velmora: parses the command line and hands over to a front end, which owns the loop. Built
// twice: `velmora` runs headless itself and hands a window over to `velmora-window`
// (app/WindowProgram.h), which holds the window front end as well.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "headless/HeadlessFrontEnd.h"
#if VELMORA_HAS_DESKTOP
#include "desktop/DesktopRun.h"
#elif defined(VELMORA_WINDOW_PROGRAM)
#include "app/WindowProgram.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto options = app::ParseCommandLine(arguments);
  if (!options) {
    std::cerr << "velmora: " << options.GetError().message << "\n" << app::UsageText();
    return 2;
  }
  switch (options->mode) {
    case app::RunMode::Help:
      std::cout << app::UsageText();
      return 0;
    case app::RunMode::Version:
      std::cout << app::VersionText() << "\n";
      return 0;
    case app::RunMode::Headless:
      return headless::Run(*options, std::cin, std::cout, std::cerr);
    case app::RunMode::CheckContent:
      return app::CheckContent(options->contentDir, std::cout, std::cerr);
    case app::RunMode::Window:
    case app::RunMode::Screenshot:
#if VELMORA_HAS_DESKTOP
      return desktop::Run(*options, std::cout, std::cerr);
#elif defined(VELMORA_WINDOW_PROGRAM)
      return app::RunWindowProgram(app::ExecutableFolder() / app::kWindowProgramFile, argv, std::cerr);
#else
      std::cerr << "velmora: this build has no window front end (it needs libsdl2-dev, libimgui-dev and libstb-dev); "
                   "run it with --headless\n";
      return 2;
#endif
  }
  return 2;
}
