#pragma once

#include <string>
#include <vector>

#include "gameplay/level/RoundData.h"
#include "gameplay/level/content/Catalogue.h"

namespace Managers::Level {

// The members of one couple id on a hand-made board, in chair order.
struct CoupleGroup {
  int id = 0;
  std::vector<int> chairs;
  std::vector<std::string> templates;  // the distinct templates, in order of first seat

  // One member stays unmatched unless the refill brings its partner.
  [[nodiscard]] bool OddMemberCount() const noexcept { return chairs.size() % 2 != 0; }
};

// The batch form of the legacy asset's couple tracking: who pairs with whom on a hand-made board.
struct RoundCouples {
  // Ordinary members by couple id, in order of each id's first chair.
  std::vector<CoupleGroup> couples;
  // Special members (eggs, hearts, boxes, pearls, coal), which never match; also templates that
  // the catalogue does not know.
  std::vector<int> specialChairs;
};

[[nodiscard]] RoundCouples FindRoundCouples(const RoundData& round, const Catalogue& catalogue);

}  // namespace Managers::Level
