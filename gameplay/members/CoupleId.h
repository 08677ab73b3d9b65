#pragma once

namespace Person {

// Couple ids the game hands out itself, beside the ids of a round's member groups. A member turned
// cupid matches any other cupid under kCupidCoupleId; goal objects and members of a template that
// no group holds carry kNoCoupleId. A member group may use neither.
inline constexpr int kCupidCoupleId = -5;
inline constexpr int kNoCoupleId = -1;

}  // namespace Person
