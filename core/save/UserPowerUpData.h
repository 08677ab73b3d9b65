#pragma once

namespace Managers::Data {

// The power-up stock in the save file.
struct UserPowerUpData {
  int shuffleCount = 0;
  int cupidArrowCount = 0;
  int sealCount = 0;

  bool operator==(const UserPowerUpData&) const = default;
};

}  // namespace Managers::Data
