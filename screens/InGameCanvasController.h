#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Managers::Mission {
class MissionSection;
}

namespace Managers::Canvases {

// The in-game display: moves, kisses, combo and goal cards.
class InGameCanvasController : public engine::Component {
 public:
  // Kiss icons fly from a seat to the kiss counter.
  void KissEffect(engine::Vec3 position, int count);
  // Refreshes the kiss counter from the level's kiss score.
  void UpdateKissText();
  // A goal's icon flies from where it was reported to its slot.
  void MissionToDestination(engine::Vec3 position, Managers::Mission::MissionSection* section, const std::string& sprite);

  [[nodiscard]] int KissEffectsShown() const noexcept { return _kissEffects; }
  [[nodiscard]] int KissTextUpdates() const noexcept { return _kissTextUpdates; }

 private:
  int _kissEffects = 0;
  int _kissTextUpdates = 0;
  int _missionIcons = 0;

 public:
  struct ComboIndication {
    int indicate = 0;
    float time = 0;
  };
  // The combo multiplier: a stack of 1 or more shows "x" and the stack with a timer of `time`
  // seconds; 0 or -1 hides it.
  void ComboIndicator(int indicate, float time);
  [[nodiscard]] const std::vector<ComboIndication>& ComboIndications() const noexcept {
    return _comboIndications;
  }

 private:
  std::vector<ComboIndication> _comboIndications;
};

}  // namespace Managers::Canvases
