#pragma once

#include "platform/engine/Component.h"

namespace sdk {
class IAdMediation;
}

namespace AdPack {

// The banner: a standard-size banner at the bottom of the screen, loaded, shown, hidden and
// destroyed on the network.
class BannerAd : public engine::Component {
 public:
  // Wiring, set before use; with none every call does nothing.
  sdk::IAdMediation* network = nullptr;

  void LoadBanner();
  void Show();
  void Hide();
  void DestroyBanner();
};

}  // namespace AdPack
