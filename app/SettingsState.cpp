/*
 * Reads each setting from what applies it at the moment: the mixers' snapshots, the colour
 * filter's volume, the haptics and the localization. Where a sound manager or its mixer is absent,
 * the stored switch stands in.
 */
#include "app/SettingsState.h"

#include <algorithm>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Localization.h"
#include "screens/CVDFilter.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"

namespace app {
namespace {

// A switch of a mixer: on unless the mixer is in its mute snapshot; with no mixer, the stored switch.
bool SwitchOn(const engine::AudioMixerSnapshot* mute, bool stored) {
  // An empty snapshot name does not tell whether the mixer is muted, so the stored switch decides
  // then too.
  if (!mute || !mute->mixer || mute->mixer->Snapshot().empty()) return stored;
  return mute->mixer->Snapshot() != mute->name;
}

Json ColorMode() {
  const CVDFilter* filter = CVDFilter::Instance();
  if (!filter || !filter->postProcessVolume || !filter->postProcessVolume->profile) return nullptr;
  const auto& profiles = filter->profiles;
  // The mode is the profile's place in the filter's list, counted from 0: the third profile
  // reports 2, and one outside the list reports null.
  const auto found = std::find(profiles.begin(), profiles.end(), filter->postProcessVolume->profile);
  return found == profiles.end() ? Json(nullptr) : Json(found - profiles.begin());
}

}  // namespace

Json SettingsState() {
  const auto* music = Managers::Sound::PlaylistManager::Instance();
  const auto* sfx = Managers::Sound::SFXManager::Instance();
  return Json{{"music", SwitchOn(music ? &music->mute : nullptr, Managers::PlayerPrefSetting::IsMusicOn())},
              {"sound", SwitchOn(sfx ? &sfx->mute : nullptr, Managers::PlayerPrefSetting::IsSoundOn())},
              {"vibration", engine::Haptics::Enabled()},
              {"colorblind", ColorMode()},
              {"language", engine::Localization::SelectedLocaleCode()}};
}

}  // namespace app
