#include "gameplay/editor/SetCenterPosition.h"

namespace MyGrid {

void SetCenterPosition::SetCenter(engine::Vec3& objectPosition, std::span<engine::Vec3> descendantLocalPositions) {
  if (descendantLocalPositions.empty()) return;
  engine::Vec3 mean{0.0f, 0.0f, 0.0f};
  for (const engine::Vec3& local : descendantLocalPositions) mean += objectPosition + local;
  mean /= static_cast<float>(descendantLocalPositions.size());
  // The descendants keep their world positions while the object moves under them.
  for (engine::Vec3& local : descendantLocalPositions) local = objectPosition + local - mean;
  objectPosition = mean;
}

}  // namespace MyGrid
