/*
 * Loads the post-processing profiles at creation and puts one of them on the object's volume when
 * a mode is asked for. A mode number indexes the names and the profile slots alike, so both must
 * follow the order of ColorType. OnCreate only prepares: the look changes when ChangeProfile runs,
 * which also stores the mode it accepted.
 */
#include "screens/CVDFilter.h"

#include <array>
#include <string>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {

// Indexed by the ColorType value, so the order here must match the enumeration.
constexpr std::array<std::string_view, CVDFilter::kColorTypeCount> kNames = {
    "Default",    "Protanopia",  "Protanomaly",   "Deuteranopia", "Deuteranomaly",
    "Tritanopia", "Tritanomaly", "Achromatopsia", "Achromatomaly"};

// "[CVDFilter](ChangeProfile) ": the class and the operation, as every report of the filter starts.
std::string Prefix() { return "[CVDFilter](ChangeProfile) "; }

}  // namespace

std::string_view CVDFilter::Name(int colorType) noexcept {
  // Numbers such as -1 and 9 fall back to "Default", which keeps the index below within the array.
  if (colorType < 0 || colorType >= kColorTypeCount) return kNames[0];
  return kNames[static_cast<std::size_t>(colorType)];
}

std::string CVDFilter::ShownName(int colorType) {
  const std::string_view name = Name(colorType);
  // Mode 2 looks up "colorMode.Protanomaly" and hands over plain "Protanomaly" as the fallback
  // text.
  return engine::Localization::TextOr("colorMode." + std::string(name), name);
}

void CVDFilter::OnCreate() {
  _instance = this;
  currentVisionType = visionType;
  InitVolume();
  LoadProfiles();
}

void CVDFilter::InitVolume() {
  postProcessVolume = GetObject().GetComponent<engine::PostProcessVolume>();
  if (postProcessVolume) postProcessVolume->isGlobal = true;
}

void CVDFilter::LoadProfiles() {
  const auto& loaded = engine::Assets::LoadAllProfiles();
  // Slots keep the position of the loaded profile instead of closing up, so a skipped profile does
  // not shift the ones after it.
  profiles.assign(loaded.size(), nullptr);
  for (std::size_t k = 0; k < loaded.size(); ++k)
    if (loaded[k] && loaded[k]->name.find("CVD") != std::string::npos) profiles[k] = loaded[k];
}

void CVDFilter::ChangeProfile(int newVision) {
  const std::size_t count = profiles.size();
  if (count == 0) {
    engine::Log::Error(Prefix() +
                       "Error: Profiles could not be loaded.\nPlease ensure that they are placed in a folder names "
                       "\"Resources\" and have not been renamed");
    return;
  }
  // The slots must number exactly nine, empty ones included, because the mode is used directly as
  // the slot index. With eight or ten, neither the look nor the stored mode changes.
  if (count < kColorTypeCount) {
    engine::Log::Warning(Prefix() +
                         "Warning: Not all profiles could be loaded.\nPlease ensure that they are placed in a folder "
                         "names \"Resources\" and have not been renamed");
    return;
  }
  if (count > kColorTypeCount) {
    engine::Log::Warning(Prefix() +
                         "Warning: Unrecognized profiles have been loaded.\nPlease ensure that there are no other post "
                         "processing profiles containing the term \"CVD\"");
    return;
  }
  // The mode comes from the preference store, which is outside input: a number that names no
  // mode changes neither the look nor the key.
  if (newVision < 0 || newVision >= kColorTypeCount) {
    engine::Log::Warning(Prefix() + "Warning: no colour-vision mode " + std::to_string(newVision) +
                         "; the filter stays as it is");
    return;
  }
  // Mode 3 takes slot 3, so the profiles have to load in ColorType order. Without a volume the
  // mode is still stored.
  if (postProcessVolume) postProcessVolume->profile = profiles[static_cast<std::size_t>(newVision)];
  Managers::PlayerPrefSetting::SetColorBlindMode(newVision);
}
