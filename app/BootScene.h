#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/World.h"
#include "platform/sdk/LocalRemoteConfigClient.h"

namespace app {

// Which of the two loaders the boot scene holds: the one that waits for the remote
// configuration (the game's), or the loading screen with its percentage.
enum class BootLoader { Intro, Loading };

[[nodiscard]] std::optional<BootLoader> ParseBootLoader(std::string_view text);

// How the run boots: the loader, and where the remote values come from and how their fetch ends.
struct BootOptions {
  BootLoader loader = BootLoader::Intro;
  // None reads "remote_config.json" in the data folder when there is one there.
  std::optional<std::string> remoteFile;
  double remoteLatencySeconds = 0;
  sdk::FetchOutcome remoteOutcome = sdk::FetchOutcome::Ok;
};

// Scene 0: the event bus, the remote configuration and the analytics facade, all kept across the
// load, and the loader that brings up the game scene.
void BuildBootScene(engine::World& world, BootLoader loader);

}  // namespace app
