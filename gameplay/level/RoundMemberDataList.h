#pragma once

#include <vector>

#include "gameplay/level/RoundMemberData.h"

namespace Managers::Level {

// The stored form of a member group.
struct RoundMemberDataList {
  int memberGroupId = 0;
  int weight = 0;
  std::vector<RoundMemberData> MyRoundMemberDataList;

  friend bool operator==(const RoundMemberDataList&, const RoundMemberDataList&) = default;
};

}  // namespace Managers::Level
