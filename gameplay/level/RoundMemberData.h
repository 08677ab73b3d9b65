#pragma once

#include <string>

#include "gameplay/members/CoupleId.h"
#include "gameplay/members/MemberStat.h"

namespace Managers::Level {

// One seat of a stored arrangement, or one template of a stored member group. Templates are named
// entries of the content catalogue; an empty name is an empty cell.
struct RoundMemberData {
  std::string thisTemplate;
  Person::MemberStat stat = Person::MemberStat::Default;  // nothing sets or reads it
  // The couple id: the id of the group that owns the template, kNoCoupleId for none or an empty cell.
  int id = Person::kNoCoupleId;

  [[nodiscard]] bool HasTemplate() const noexcept { return !thisTemplate.empty(); }

  friend bool operator==(const RoundMemberData&, const RoundMemberData&) = default;
};

}  // namespace Managers::Level
