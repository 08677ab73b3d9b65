#pragma once

#include <filesystem>
#include <future>

#include "desktop/AudioDevice.h"

namespace desktop {

// The game's sound clips, synthesised from sounds.json in the game's content folder on a worker while the window shows
// its first frames (synthesis takes tens of milliseconds); the audio device takes them when they
// are done. None at all when `play` is false: a screenshot plays no sound.
[[nodiscard]] std::future<ClipSet> LoadSoundClips(bool play, const std::filesystem::path& contentFolder);

}  // namespace desktop
