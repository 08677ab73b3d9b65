#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"

namespace engine {
class UiText;
}

namespace Managers::Canvases {

// The price on an offer paid in gold, and what it says when a press finds too little gold: the
// price and the caption under it turn red, the caption reads "not enough", and a moment later
// both are as before. It changes nothing else.
class GoldPriceNotice : public engine::Component {
 public:
  engine::UiText* price = nullptr;
  engine::UiText* caption = nullptr;  // "GOLD" under the price
  std::string shortKey = "gold.notEnough";
  double showSeconds = 1.5;  // real time
  static constexpr engine::Color kShort{0.8f, 0.05f, 0.12f, 1};

  void ShowTooLittle();
  [[nodiscard]] bool Showing() const noexcept { return _shown.has_value(); }

 protected:
  // A panel that closes meanwhile opens again as it was.
  void OnDisable() override { Restore(); }

 private:
  struct Shown {
    engine::Color priceColor;
    engine::Color captionColor;
    std::string captionKey;
  };
  engine::Routine RestoreLater();
  void Restore();

  std::optional<Shown> _shown;
  engine::RoutineHandle _restore;
};

}  // namespace Managers::Canvases
