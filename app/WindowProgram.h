#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// The window front end is a program of its own beside the binary (velmora-window), started in
// place of `velmora` when a window is asked for: a headless run then loads no window, sound or
// GL library, and the binary links no shared library at all where the toolchain can link it
// statically. The window program takes the same command line.
inline constexpr const char* kWindowProgramFile = "velmora-window";

// Exit code when the window program cannot be started.
inline constexpr int kNoWindowProgram = 2;

// The folder of the running binary, empty when the system cannot tell.
[[nodiscard]] std::filesystem::path ExecutableFolder();

// Replaces this process with `program`, passing on `argv` (argv[0] becomes the program's path),
// the environment, and the standard streams. Returns only when it cannot, having said on `err`
// what is missing.
[[nodiscard]] int RunWindowProgram(const std::filesystem::path& program, char** argv, std::ostream& err);

}  // namespace app
