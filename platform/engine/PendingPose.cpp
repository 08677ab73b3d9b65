#include "platform/engine/PendingPose.h"

namespace engine {

void PendingPoses::Add(PendingPose& pose) {
  if (pose._listedAt != PendingPose::kUnlisted) return;
  pose._listedAt = _poses.size();
  _poses.push_back(&pose);
}

void PendingPoses::Remove(PendingPose& pose) noexcept {
  const std::size_t at = pose._listedAt;
  if (at == PendingPose::kUnlisted) return;
  PendingPose* last = _poses.back();
  _poses[at] = last;
  last->_listedAt = at;
  _poses.pop_back();
  pose._listedAt = PendingPose::kUnlisted;
}

// A pose writes only to objects no other pose writes to, so settling one never lists another. The
// poses stay listed: most wait again by the next frame.
void PendingPoses::SettleAll() noexcept {
  for (PendingPose* pose : _poses) pose->Settle();
}

}  // namespace engine
