/*
 * Sorts the occupied chairs of a hand-made board in one pass: default-type members are grouped by
 * couple id, the others go to a separate list. A round with random starting positions gives an
 * empty result.
 */
#include "gameplay/editor/RoundCouples.h"

#include <algorithm>

namespace Managers::Level {

RoundCouples FindRoundCouples(const RoundData& round, const Catalogue& catalogue) {
  RoundCouples result;
  if (round.randomizeStartingPositions) return result;
  for (std::size_t chair = 0; chair < round.arrangement.size(); ++chair) {
    const RoundMemberData& entry = round.arrangement[chair];
    if (!entry.HasTemplate()) continue;
    const MemberTemplateData* member = catalogue.FindMemberTemplate(entry.thisTemplate);
    if (!member || member->type != Person::MemberType::Default) {
      result.specialChairs.push_back(static_cast<int>(chair));
      continue;
    }
    auto group = std::find_if(result.couples.begin(), result.couples.end(),
                              [&](const CoupleGroup& couple) { return couple.id == entry.id; });
    // The insert returns an iterator to the new group, which stays usable even if the vector
    // reallocated. Chairs 0, 1 and 2 with ids 4, 7 and 4 give group 4 with chairs 0 and 2, then
    // group 7 with chair 1.
    if (group == result.couples.end())
      group = result.couples.insert(result.couples.end(), CoupleGroup{entry.id, {}, {}});
    group->chairs.push_back(static_cast<int>(chair));
    if (std::find(group->templates.begin(), group->templates.end(), entry.thisTemplate) == group->templates.end())
      group->templates.push_back(entry.thisTemplate);
  }
  return result;
}

}  // namespace Managers::Level
