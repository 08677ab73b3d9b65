#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace Managers {
class Chair;
}

namespace Managers::Pools {

// The stock of chairs, filled in the scene with inactive chairs; it never creates any.
class ChairPool : public engine::Component {
 public:
  std::vector<Chair*> fullChairs;
  std::vector<Chair*> emptyChairs;

  // The last chair of that stock, activated. Throws std::runtime_error ("Yetersiz chair") when
  // the stock is empty.
  Chair& PullLastFromPool(bool isFullChair);
  void AddToPool(Chair& poolObj, bool isFullChair);
  void ClearPool(bool isFullChairs);
  void SetChairMaterials(const std::shared_ptr<engine::Material>& emptyChairMaterial,
                         const std::shared_ptr<engine::Material>& fullChairMaterial);
};

}  // namespace Managers::Pools
