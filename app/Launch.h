#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/engine/Result.h"
#include "platform/storage/DataFolderLock.h"

namespace app {

// The game's settings a command line asks for, the same for every front end: without --seed, a
// random seed, logged so the run can be repeated.
[[nodiscard]] GameSettings GameSettingsFor(const Options& options);

// The script a command line names, open for reading: the file, or standard input for "-" and
// when none is named.
class ScriptSource {
 public:
  // The error names a file that cannot be read.
  [[nodiscard]] static engine::Result<ScriptSource> Open(const std::optional<std::string>& path,
                                                         std::istream& standardInput);
  [[nodiscard]] std::istream& Stream() const noexcept { return *_stream; }

 private:
  explicit ScriptSource(std::istream& stream) : _stream(&stream) {}
  std::unique_ptr<std::ifstream> _file;
  std::istream* _stream;
};

// A run ready to start: the game's settings, its script, and its data folder, held until the
// process ends (after the quit hooks' last writes).
struct Launch {
  GameSettings game;
  ScriptSource script;
  storage::DataFolderLock dataFolder;
};

// Why a run cannot start, said for the player, and the process's exit status.
struct LaunchRefusal {
  std::string message;
  int exitCode = 2;  // 2: a script that cannot be read; kDataFolderInUse: another game's folder
};

[[nodiscard]] std::variant<Launch, LaunchRefusal> PrepareLaunch(const Options& options, std::istream& standardInput);

}  // namespace app
