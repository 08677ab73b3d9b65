/*
 * Synthesises the sound clips on a worker thread and delivers them, with any log lines, through a
 * future.
 */
#include "desktop/SoundClips.h"

#include <system_error>

#include "platform/engine/SoundSynth.h"

namespace desktop {

std::future<ClipSet> LoadSoundClips(bool play, const std::filesystem::path& contentFolder) {
  if (!play) {
    // An already fulfilled future lets the caller treat silence like a finished load.
    std::promise<ClipSet> none;
    none.set_value({});
    return none.get_future();
  }
  const std::filesystem::path path = contentFolder / "sounds.json";
  // The path is copied into the worker, which can outlive this call and its arguments.
  return std::async(std::launch::async, [path] {
    ClipSet set;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
      set.log.emplace_back(engine::LogLevel::Warning, path.string() + " not found; the game runs silent");
      return set;
    }
    auto recipes = engine::SoundSynth::Load(path.string());
    if (!recipes) {
      set.log.emplace_back(engine::LogLevel::Error, recipes.GetError().message);
      return set;
    }
    // One clip at a time, each kept at 16 bits once made.
    for (const auto& [name, recipe] : recipes->clips)
      set.clips.emplace(name, PcmClip::From(engine::SoundSynth::Synthesize(name, recipe, recipes->sampleRate)));
    return set;
  });
}

}  // namespace desktop
