#pragma once

namespace AdPack {

// The pacing of interstitial ads, as the remote configuration gives it. Copied by value.
struct Density {
  int minutes = 1;
  int count = 3;
  int firstBlockMinutes = 1;

  friend bool operator==(const Density&, const Density&) = default;
};

}  // namespace AdPack
