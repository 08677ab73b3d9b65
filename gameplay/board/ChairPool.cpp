/*
 * Keeps idle chairs in two stocks, playable and decorative, and switches them on when pulled and
 * off when returned. The flag given on return must match the one used to pull, or the chair lands
 * in the wrong stock.
 */
#include "gameplay/board/ChairPool.h"

#include <stdexcept>

#include "gameplay/board/Chair.h"
#include "platform/engine/World.h"

namespace Managers::Pools {

// The chair returned last comes out first. An empty stock throws before anything changes.
Chair& ChairPool::PullLastFromPool(bool isFullChair) {
  std::vector<Chair*>& stock = isFullChair ? fullChairs : emptyChairs;
  if (stock.empty()) throw std::runtime_error("Yetersiz chair");
  Chair* chair = stock.back();
  stock.pop_back();
  chair->GetObject().SetActive(true);
  return *chair;
}

void ChairPool::AddToPool(Chair& poolObj, bool isFullChair) {
  (isFullChair ? fullChairs : emptyChairs).push_back(&poolObj);
  poolObj.GetTransform().SetParent(&GetTransform(), true);
  poolObj.ResetChair(isFullChair);
  poolObj.GetObject().SetActive(false);
}

// Destroys only the chairs waiting in this stock.
void ChairPool::ClearPool(bool isFullChairs) {
  std::vector<Chair*>& stock = isFullChairs ? fullChairs : emptyChairs;
  for (Chair* chair : stock) GetWorld().Destroy(chair->GetObject());
  stock.clear();
}

void ChairPool::SetChairMaterials(const std::shared_ptr<engine::Material>& emptyChairMaterial,
                                  const std::shared_ptr<engine::Material>& fullChairMaterial) {
  for (Chair* chair : emptyChairs) chair->SetMaterial(emptyChairMaterial);
  for (Chair* chair : fullChairs) chair->SetMaterial(fullChairMaterial);
}

}  // namespace Managers::Pools
