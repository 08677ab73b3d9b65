#pragma once

#include <future>

#include "desktop/AudioDevice.h"

namespace desktop {

// The game's sound clips, synthesised from content/sounds.json on a worker while the window shows
// its first frames (synthesis takes tens of milliseconds); the audio device takes them when they
// are done. None at all when `play` is false: a screenshot plays no sound.
[[nodiscard]] std::future<ClipSet> LoadSoundClips(bool play);

}  // namespace desktop
