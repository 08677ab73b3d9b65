/*
 * Swaps the price and caption to a red warning look and back, saving the old look in _shown until
 * a timer or the panel's closing restores it.
 */
#include "screens/GoldPriceNotice.h"

#include "platform/engine/Localization.h"
#include "platform/engine/Ui.h"

namespace Managers::Canvases {

void GoldPriceNotice::ShowTooLittle() {
  if (!price || !caption) return;
  // A repeated press must not save the red look as the one to restore.
  if (!_shown) _shown = Shown{price->color, caption->color, caption->localizationKey};
  price->color = caption->color = kShort;
  caption->localizationKey = shortKey;
  engine::Localization::Apply(*caption);
  StopRoutine(_restore);
  _restore = StartRoutine(RestoreLater());
}

engine::Routine GoldPriceNotice::RestoreLater() {
  co_await engine::WaitRealSeconds(showSeconds);
  Restore();
}

void GoldPriceNotice::Restore() {
  if (!_shown) return;
  if (price) price->color = _shown->priceColor;
  if (caption) {
    caption->color = _shown->captionColor;
    caption->localizationKey = _shown->captionKey;
    engine::Localization::Apply(*caption);
  }
  _shown.reset();
}

}  // namespace Managers::Canvases
