#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Result.h"

namespace storage {

// Reads one environment variable; unset and empty both read as nullopt.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

[[nodiscard]] std::optional<std::string> ProcessEnvironment(const std::string& name);

// The folder that holds everything the game keeps between runs (the engine's persistent data
// path): $VELMORA_DATA_DIR, else the --data-dir value, else $XDG_DATA_HOME/velmora, else
// $HOME/.local/share/velmora. The folder is not created here.
[[nodiscard]] engine::Result<std::string> ResolveDataFolder(const std::optional<std::string>& dataDirArgument,
                                                            const EnvironmentLookup& environment = ProcessEnvironment);

// The persistent data path of this process, as the engine keeps it: set once by the composition
// root from ResolveDataFolder (tests set a temporary folder). Empty until set.
[[nodiscard]] const std::string& PersistentDataPath() noexcept;
void SetPersistentDataPath(std::string path);

}  // namespace storage
