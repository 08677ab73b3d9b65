#include "desktop/SoundClips.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/engine/SoundSynth.h"

namespace desktop {
namespace {

// The content folder: $VELMORA_CONTENT_DIR, else beside the build folder holding the binary,
// else the working folder's, else the source tree the binary was built from.
std::string ContentFile(const std::string& name) {
  std::vector<std::string> folders;
  if (const char* set = std::getenv("VELMORA_CONTENT_DIR")) folders.emplace_back(set);
  if (char* base = SDL_GetBasePath()) {
    folders.push_back(std::string(base) + "../content");
    folders.push_back(std::string(base) + "content");
    SDL_free(base);
  }
  folders.emplace_back("content");
  folders.emplace_back(VELMORA_BUILD_CONTENT_DIR);
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + name;
    if (std::ifstream(path)) return path;
  }
  return {};
}

}  // namespace

std::future<ClipSet> LoadSoundClips(bool play) {
  if (!play) {
    std::promise<ClipSet> none;
    none.set_value({});
    return none.get_future();
  }
  const std::string path = ContentFile("sounds.json");
  return std::async(std::launch::async, [path] {
    ClipSet set;
    if (path.empty()) {
      set.log.emplace_back(engine::LogLevel::Warning, "content/sounds.json not found; the game runs silent");
      return set;
    }
    auto recipes = engine::SoundSynth::Load(path);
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
