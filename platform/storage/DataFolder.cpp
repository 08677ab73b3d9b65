/*
 * Picks the data folder from an ordered list of sources and keeps one process-wide path string.
 * Resolving only returns a path or an error; the caller has to store it through the setter.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <utility>

#include "platform/storage/Files.h"

namespace storage {
namespace {

// Makes an empty value count as unset, so the search moves on to the next source.
std::optional<std::string> NonEmpty(std::optional<std::string> value) {
  if (value && value->empty()) return std::nullopt;
  return value;
}

// Built on first use; getter and setter share this one string, so a reference returned earlier
// shows a later change.
std::string& PersistentPath() {
  static std::string path;
  return path;
}

}  // namespace

const std::string& PersistentDataPath() noexcept { return PersistentPath(); }

void SetPersistentDataPath(std::string path) { PersistentPath() = std::move(path); }

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

engine::Result<std::string> ResolveDataFolder(const std::optional<std::string>& dataDirArgument,
                                              const EnvironmentLookup& environment) {
  // Used as given, without the "velmora" subfolder that the two later fallbacks append.
  if (auto explicitFolder = NonEmpty(environment("VELMORA_DATA_DIR"))) return *explicitFolder;
  if (auto argument = NonEmpty(dataDirArgument)) return *argument;
  // The base-directory convention ignores a relative XDG_DATA_HOME.
  if (auto dataHome = NonEmpty(environment("XDG_DATA_HOME")); dataHome && dataHome->front() == '/')
    return JoinPath(*dataHome, "velmora");
  if (auto home = NonEmpty(environment("HOME"))) return JoinPath(JoinPath(*home, ".local/share"), "velmora");
  return engine::Error{"no data folder: set VELMORA_DATA_DIR or HOME, or pass --data-dir"};
}

}  // namespace storage
