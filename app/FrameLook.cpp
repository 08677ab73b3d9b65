/*
 * Combines two colour matrices into one, each starting as the identity, so a source that is absent
 * or switched off changes nothing.
 */
#include "app/FrameLook.h"

#include "gameplay/level/LevelManager.h"
#include "screens/CVDFilter.h"

namespace app {

engine::ColorMatrix FrameColorMatrix(const Managers::Level::ContentSet& content) {
  engine::ColorMatrix stage = engine::kIdentityColorMatrix;
  if (const auto* level = Managers::Level::LevelManager::Instance();
      level && level->postProcessVolumeEnabled && !level->postProcessProfile.empty()) {
    const auto& profiles = content.catalogue.postProcessProfiles;
    // A profile name the catalogue lacks leaves the stage at the identity.
    if (const auto found = profiles.find(level->postProcessProfile); found != profiles.end())
      stage = found->second.colorMatrix;
  }
  engine::ColorMatrix vision = engine::kIdentityColorMatrix;
  if (const CVDFilter* filter = CVDFilter::Instance(); filter && filter->postProcessVolume)
    if (const auto& profile = filter->postProcessVolume->profile) vision = profile->colorMatrix;
  // Argument order matters, as matrix products do not commute: the vision profile works on the
  // stage's result.
  return engine::Compose(vision, stage);
}

}  // namespace app
