#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"

namespace Managers {

class Chair;
namespace Pools {
class ChairPool;
}

// Builds the stadium: rows of chairs, playable ones in the middle and decorative ones around
// them, numbered and linked, or between levels the menu stadium of empty chairs. Chairs come from
// the pool and go back to it.
class ChairManager : public engine::Component {
 public:
  [[nodiscard]] static ChairManager* Instance() noexcept { return _instance.Get(); }

  int maxChairOnRow = 12;
  Pools::ChairPool* chairPool = nullptr;
  float columnZDistance = 1;
  float columnYDistance = 0.5f;
  float chairDistanceBetweenSameColumn = 1;
  // The row template; its wall material follows the stage.
  engine::Template rowEmptyObject;
  std::shared_ptr<engine::Material> rowMaterial;
  engine::Transform* cameraController = nullptr;
  engine::Transform* cameraTransform = nullptr;
  engine::SceneObject* monitorSection = nullptr;
  std::vector<Chair*> FullChairs;
  std::shared_ptr<engine::Material> emptyChairMaterial;
  std::shared_ptr<engine::Material> fullChairMaterial;

  // A level build of `chairCount` playable chairs per row, in whole rows, until there are at
  // least `personNumber`; the menu build when `personNumber` is 0 or less. Throws
  // std::runtime_error ("Yetersiz chair") when the pool runs out.
  void CreateChairs(int chairCount, int personNumber);
  // Everything back to the pool, rows destroyed.
  void DeleteChairs();
  void MainMenuChairs();
  void SetChairMaterials(std::shared_ptr<engine::Material> emptyMaterial,
                         std::shared_ptr<engine::Material> fullMaterial,
                         std::shared_ptr<engine::Material> wallMaterial);
  [[nodiscard]] std::vector<std::vector<Chair*>> GetNeighboursWithLayers(const Chair& coreChair, int layer) const;
  [[nodiscard]] engine::Routine EndRoundAutoBlowOnChairs();
  void CacheMemberControllersOfChairsToPool();
  [[nodiscard]] float GetAngleOfStadium() const;
  void SortFullChairs(int chairNum);

  [[nodiscard]] const std::vector<Chair*>& EmptyChairs() const noexcept { return _emptyChairs; }
  [[nodiscard]] std::size_t RowCount() const noexcept { return _rows.size(); }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  void CreateLevelChairs(int chairCount, int personNumber);
  void PutEmptyRowToTop(int builtRows);
  void PutEmptyChairsToFirstSevenEmptyRows(int builtRows, int chairCount);
  void CreateMainMenuChairs();
  engine::SceneObject& AddRow(int index);
  Chair& AddChair(engine::SceneObject& row, bool isFullChair, float x);
  static void Sort(std::vector<Chair*>& chairs, std::size_t begin, std::size_t end);
  void RelocateChairData(int chairNum);
  [[nodiscard]] static bool CheckAlreadyHave(const std::vector<std::vector<Chair*>>& layers, const Chair* chair,
                                             const Chair& core);

  static inline engine::Ref<ChairManager> _instance;
  std::vector<engine::Ref<engine::SceneObject>> _rows;
  std::vector<Chair*> _emptyChairs;
  engine::Vec3 _lowerColumnPos{0, 0, 0};
  engine::Vec3 _upperColumnPos{0, 0, 0};
};

}  // namespace Managers
