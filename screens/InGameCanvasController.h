#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Managers::Canvases {

// The in-game display: moves, kisses, combo and goal cards.
class InGameCanvasController : public engine::Component {
 public:
  // Kiss icons fly from a seat to the kiss counter.
  void KissEffect(engine::Vec3 position, int count);
  // Refreshes the kiss counter from the level's kiss score.
  void UpdateKissText();

  [[nodiscard]] int KissEffectsShown() const noexcept { return _kissEffects; }
  [[nodiscard]] int KissTextUpdates() const noexcept { return _kissTextUpdates; }

 private:
  int _kissEffects = 0;
  int _kissTextUpdates = 0;
};

}  // namespace Managers::Canvases
