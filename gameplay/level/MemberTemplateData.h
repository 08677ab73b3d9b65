#pragma once

#include <string>

#include "gameplay/members/MemberColor.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/Math.h"

namespace Managers::Level {

// A member template of the content catalogue: the values of the `Member` at its root, and the tint
// that the look is drawn in, so couples can be told apart on screen.
struct MemberTemplateData {
  Person::MemberType type = Person::MemberType::Default;
  Person::MemberColor color = Person::MemberColor::Colorless;
  float scale = 1.0f;  // 0 to 1
  bool isNewSystem = false;
  engine::Color lookColor;
};

}  // namespace Managers::Level
