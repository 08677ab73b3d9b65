/*
 * Turns parsed options into a ready run by building the settings, opening the script and then
 * claiming the data folder; the first failure becomes a refusal with its exit status.
 */
#include "app/Launch.h"

#include <fstream>
#include <random>

#include "app/DataFolderClaim.h"
#include "app/Script.h"
#include "platform/engine/Log.h"

namespace app {

GameSettings GameSettingsFor(const Options& options) {
  GameSettings settings;
  // Tests whether a seed was given, not its value, so a seed of 0 is kept.
  settings.seed = options.seed ? *options.seed : std::random_device{}();
  settings.dataDir = options.dataDir;
  settings.boot = options.boot;
  settings.developer = options.developer;
  if (!options.seed) engine::Log::Info("random seed " + std::to_string(settings.seed));
  return settings;
}

engine::Result<ScriptSource> ScriptSource::Open(const std::optional<std::string>& path, std::istream& standardInput) {
  ScriptSource source(standardInput);
  if (!path || *path == "-") return source;
  source._file = std::make_unique<std::ifstream>();
  if (auto opened = OpenScriptFile(*path, *source._file); !opened) return opened.GetError();
  // The file lives on the heap, so this pointer stays valid when the ScriptSource is moved.
  source._stream = source._file.get();
  return source;
}

std::variant<Launch, LaunchRefusal> PrepareLaunch(const Options& options, std::istream& standardInput) {
  GameSettings game = GameSettingsFor(options);
  auto script = ScriptSource::Open(options.scriptPath, standardInput);
  if (!script) return LaunchRefusal{script.GetError().message, 2};
  // Comes after the script opens, so a run refused for its script never claims the folder.
  auto dataFolder = ClaimDataFolder(game.dataDir);
  if (!dataFolder) return LaunchRefusal{dataFolder.GetError().message, kDataFolderInUse};
  return Launch{std::move(game), std::move(*script), std::move(*dataFolder)};
}

}  // namespace app
