#include "app/WindowModule.h"

#include <dlfcn.h>

#include <ostream>
#include <string>
#include <system_error>

namespace app {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
}

int RunWindowModule(const std::filesystem::path& folder, const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path path = folder / kWindowModuleFile;
  std::error_code error;
  if (folder.empty() || !std::filesystem::exists(path, error)) {
    err << "velmora: the window front end was not found (" << path.string()
        << " is missing: build the project with cmake --build); run it with --headless\n";
    return kNoWindowModule;
  }
  // Bound at once, so a missing library shows here and not in the middle of a frame. The module
  // stays loaded until the process ends: its objects may outlive the run (atexit handlers).
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = ::dlerror();
    err << "velmora: the window front end could not be loaded: " << (reason ? reason : path.string())
        << "; run it with --headless\n";
    return kNoWindowModule;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(::dlsym(module, kWindowModuleEntry));
  if (!entry) {
    err << "velmora: " << path.string() << " is not the window front end (it has no " << kWindowModuleEntry
        << "); run it with --headless\n";
    return kNoWindowModule;
  }
  return entry(options, out, err);
}

}  // namespace app
