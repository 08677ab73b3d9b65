#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PostProcess.h"

// Switches the scene's global post-processing volume to one of nine colour-vision profiles: the
// normal view and eight simulations or aids. The chosen mode is kept in "colorblind" as the index
// of ColorType.
class CVDFilter : public engine::Component {
 public:
  enum class ColorType : int {
    Default = 0,
    Protanopia = 1,
    Protanomaly = 2,
    Deuteranopia = 3,
    Deuteranomaly = 4,
    Tritanopia = 5,
    Tritanomaly = 6,
    Achromatopsia = 7,
    Achromatomaly = 8,
  };
  static constexpr int kColorTypeCount = 9;

  [[nodiscard]] static CVDFilter* Instance() noexcept { return _instance.Get(); }

  ColorType visionType = ColorType::Default;
  ColorType currentVisionType = ColorType::Default;
  // One slot per profile the resources folder yields; a profile without "CVD" in its name leaves
  // its slot empty.
  std::vector<std::shared_ptr<const engine::PostProcessProfile>> profiles;
  engine::PostProcessVolume* postProcessVolume = nullptr;

  void ChangeProfile(int newVision);
  void ChangeProfile(ColorType newVision) { ChangeProfile(static_cast<int>(newVision)); }
  void LoadProfiles();
  void InitVolume();

  // The mode's name, as the enumeration spells it; "Default" for a number that names no mode.
  [[nodiscard]] static std::string_view Name(int colorType) noexcept;
  // The mode's name as the screens show it, in the selected language ("colorMode." and its name).
  [[nodiscard]] static std::string ShownName(int colorType);

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<CVDFilter> _instance;
};
