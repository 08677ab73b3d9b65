/*
 * Locates the running binary's folder and replaces this process with another program through
 * execv, which returns only on failure, so everything after that call is error reporting.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace app {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
}

int RunWindowProgram(const std::filesystem::path& program, char** argv, std::ostream& err) {
  std::string path = program.string();
  // The list borrows its pointers from `path` and `argv`, so `path` must stay unmodified until
  // execv has used them.
  std::vector<char*> arguments{path.data()};
  for (char** argument = argv + 1; *argument; ++argument) arguments.push_back(*argument);
  // execv finds the end of the list by this null.
  arguments.push_back(nullptr);
  // What this process has written so far must come out before the new program's output.
  std::cout.flush();
  std::cerr.flush();
  ::execv(path.c_str(), arguments.data());
  // Saved first, because writing to `err` may overwrite errno.
  const int error = errno;
  if (error == ENOENT) {
    err << "velmora: the window front end was not found (" << path
        << " is missing: build the project with cmake --build); run it with --headless\n";
  } else {
    err << "velmora: the window front end could not be started (" << path << ": " << std::strerror(error)
        << "); run it with --headless\n";
  }
  return kNoWindowProgram;
}

}  // namespace app
