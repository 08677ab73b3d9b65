// The entry point of the window front end's module (velmora_desktop.so), which the binary loads
// when it runs in a window.
#include "app/WindowModule.h"
#include "desktop/DesktopFrontEnd.h"

extern "C" int velmora_desktop_run(const app::Options& options, std::ostream& out, std::ostream& err);

extern "C" int velmora_desktop_run(const app::Options& options, std::ostream& out, std::ostream& err) {
  // The binary and the module agree on the entry's type.
  [[maybe_unused]] constexpr app::WindowModuleEntry kChecked = &velmora_desktop_run;
  return desktop::Run(options, out, err);
}
