/*
 * Builds the stadium from pooled chairs and takes it down again. A level build adds rows until
 * enough playable chairs stand, sorts each row from left to right, numbers and links the chairs,
 * pads the top with decorative rows and passes the slope to the camera. Numbering and links rest
 * on FullChairs holding whole rows one after another, bottom row first. Builds append to the lists
 * and look rows up by index, so DeleteChairs has to empty them before the next level build.
 */
#include "gameplay/board/ChairManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/ManagersExtension.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairPool.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/board/RowObject.h"
#include "gameplay/board/StadiumSize.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"

namespace Managers {

// Each row sits one step higher and further back: with steps of 0.5 and 1, row 4 stands at height
// 2 and depth 4.
engine::SceneObject& ChairManager::AddRow(int index) {
  const engine::Vec3 position{0, columnYDistance * static_cast<float>(index),
                              columnZDistance * static_cast<float>(index)};
  engine::SceneObject& row = GetWorld().Instantiate(rowEmptyObject, position, engine::QuatIdentity());
  if (auto* rowObject = row.GetComponent<Level::RowObject>()) rowObject->SetMaterial(rowMaterial);
  _rows.emplace_back(&row);
  return row;
}

// The caller must put the chair in FullChairs or _emptyChairs, because DeleteChairs returns only
// the chairs found there.
Chair& ChairManager::AddChair(engine::SceneObject& row, bool isFullChair, float x) {
  Chair& chair = chairPool->PullLastFromPool(isFullChair);
  chair.GetTransform().SetParent(&row.GetTransform(), false);
  chair.GetTransform().SetLocalPosition({x, 0, 0});
  chair.GetTransform().SetLocalRotation(engine::QuatIdentity());
  return chair;
}

void ChairManager::CreateChairs(int chairCount, int personNumber) {
  if (personNumber <= 0) {
    CreateMainMenuChairs();
    return;
  }
  // Rows of no playable chairs would never reach the member count.
  if (chairCount < 1) {
    engine::Log::Error("CreateChairs: " + std::to_string(personNumber) + " members to seat in rows of " +
                       std::to_string(chairCount) + " chairs; nothing is built");
    return;
  }
  CreateLevelChairs(chairCount, personNumber);
}

void ChairManager::CreateLevelChairs(int chairCount, int personNumber) {
  const float d = chairDistanceBetweenSameColumn;
  // Seats are laid from the centre outwards, alternating sides, and an even row shifts by half a
  // step to stay centred. With a distance of 1, four chairs land at -0.5, 0.5, -1.5, 1.5 and three
  // at 0, 1, -1.
  const float offset = chairCount % 2 == 0 ? -d / 2 : 0.0f;
  engine::Vec2 clamp{0, 0};
  int rows = 0;
  // Stops only between rows, so the last one is complete: 10 members in rows of 4 give 3 rows and
  // 12 chairs.
  for (int i = 0; static_cast<int>(FullChairs.size()) < personNumber; ++i) {
    const int chairsBefore = static_cast<int>(FullChairs.size());
    engine::SceneObject& row = AddRow(i);
    const engine::Vec3 position = row.GetTransform().Position();
    // The first and last rows give GetAngleOfStadium its slope. The last is the one that covers
    // what is still missing: with 10 members in rows of 4, row 2 starts with 8 chairs and needs 2.
    if (i == 0) _lowerColumnPos = position;
    else if (chairCount >= personNumber - chairsBefore) _upperColumnPos = position;
    float s = 0;
    for (int k = 0; k < chairCount; ++k) {
      if (k % 2 == 1) s += d;
      FullChairs.push_back(&AddChair(row, true, k % 2 == 1 ? offset + s : offset - s));
    }
    // Decorative chairs carry on outwards from the same s. With three playable chairs, a distance
    // of 1 and a limit of 12, j runs from 2 to 11 and gives 2, -2, 3, -3 and so on to 6, -6.
    for (int j = std::max(chairCount - 1, 0); j < maxChairOnRow; ++j) {
      if (j % 2 == 0 && j != 0) s += d;
      _emptyChairs.push_back(&AddChair(row, false, j % 2 == 0 ? offset + s : offset - s));
    }
    // Set only once a ninth row exists; a lower stadium passes zeros to the camera.
    if (i == 8) clamp = {columnYDistance * 8, columnZDistance * 8};
    rows = i + 1;
  }
  SortFullChairs(chairCount);
  // The padding rows must exist before the next call, which finds them in _rows by index.
  PutEmptyRowToTop(rows);
  PutEmptyChairsToFirstSevenEmptyRows(rows, chairCount);
  if (GameManager* game = GameManager::Instance()) game->SetCameraSettings(clamp, GetAngleOfStadium());
}

void ChairManager::PutEmptyRowToTop(int builtRows) {
  for (int r = builtRows; r < Stadium::kPaddedRows; ++r) AddRow(r);
}

void ChairManager::PutEmptyChairsToFirstSevenEmptyRows(int builtRows, int chairCount) {
  if (builtRows > Stadium::kPaddedRows) return;
  const float d = chairDistanceBetweenSameColumn;
  const float offset = chairCount % 2 == 0 ? -d / 2 : 0.0f;
  for (int r = builtRows; r < Stadium::kPaddedRows; ++r) {
    engine::SceneObject* row = _rows[static_cast<std::size_t>(r)].Get();
    if (!row) continue;
    float s = 0;
    for (int k = 0; k < chairCount + Stadium::kPaddingRowExtraChairs; ++k) {
      if (k % 2 == 1) s += d;
      _emptyChairs.push_back(&AddChair(*row, false, k % 2 == 1 ? offset + s : offset - s));
    }
  }
}

void ChairManager::CreateMainMenuChairs() {
  const float d = chairDistanceBetweenSameColumn;
  const float positions[] = {0, d, -d, 2 * d, -2 * d, 3 * d, -3 * d};
  static_assert(std::size(positions) == Stadium::kMenuRowChairs);
  // Counts the chairs already in _emptyChairs and adds whole rows of seven, so a call with enough
  // chairs standing builds nothing.
  for (int a = 0; _emptyChairs.size() < Stadium::kMenuLeastChairs; ++a) {
    engine::SceneObject& row = AddRow(a);
    for (const float x : positions) _emptyChairs.push_back(&AddChair(row, false, x));
  }
}

void ChairManager::MainMenuChairs() {
  CreateMainMenuChairs();
  if (monitorSection) {
    monitorSection->GetTransform().SetParent(nullptr, true);
    if (cameraController) monitorSection->GetTransform().SetParent(cameraController, true);
    monitorSection->SetActive(false);
  }
}

// Seated members must leave before the chairs do, because pooling a full chair resets its member
// pointer.
void ChairManager::DeleteChairs() {
  // Members still seated go back first, so the member pool never shrinks.
  if (auto* members = Pools::MemberControllerPool::Instance())
    for (Chair* chair : FullChairs)
      if (chair->memberControllerOnTile) members->AddToPool(chair->memberControllerOnTile);
  // Pooling moves the chairs from their rows to the pool, so this comes before the rows are
  // destroyed.
  for (Chair* chair : _emptyChairs) chairPool->AddToPool(*chair, false);
  for (Chair* chair : FullChairs) chairPool->AddToPool(*chair, true);
  for (const auto& row : _rows)
    if (engine::SceneObject* object = row.Get()) GetWorld().Destroy(*object);
  _rows.clear();
  _emptyChairs.clear();
  FullChairs.clear();
}

void ChairManager::SetChairMaterials(std::shared_ptr<engine::Material> emptyMaterial,
                                     std::shared_ptr<engine::Material> fullMaterial,
                                     std::shared_ptr<engine::Material> wallMaterial) {
  // Stored first, then applied to the standing chairs and to those waiting in the pool, so a chair
  // pulled later matches.
  emptyChairMaterial = std::move(emptyMaterial);
  fullChairMaterial = std::move(fullMaterial);
  for (Chair* chair : _emptyChairs) chair->SetMaterial(emptyChairMaterial);
  for (Chair* chair : FullChairs) chair->SetMaterial(fullChairMaterial);
  if (chairPool) chairPool->SetChairMaterials(emptyChairMaterial, fullChairMaterial);
  // Rows built from now on wear the wall; the ones standing keep theirs.
  rowMaterial = std::move(wallMaterial);
}

// The angle in degrees between the line from first to last row and this object's up direction.
// Steps of 0.5 up and 1 back under an upright object give about 63.4.
float ChairManager::GetAngleOfStadium() const {
  const engine::Vec3 slope = _upperColumnPos - _lowerColumnPos;
  const engine::Vec3 up = GetTransform().Up();
  const float lengths = glm::length(slope) * glm::length(up);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos gives no number; hence the clamp.
  return std::acos(std::clamp(glm::dot(slope, up) / lengths, -1.0f, 1.0f)) * engine::kRadToDeg;
}

void ChairManager::Sort(std::vector<Chair*>& chairs, std::size_t begin, std::size_t end) {
  // A bubble sort: chairs of equal x keep their order.
  for (std::size_t pass = begin; pass < end; ++pass)
    for (std::size_t i = begin; i + 1 < end; ++i)
      if (chairs[i]->GetTransform().Position().x > chairs[i + 1]->GetTransform().Position().x)
        std::swap(chairs[i], chairs[i + 1]);
}

// chairNum must be the row length used in the build. Each block of that length is sorted by x,
// turning -0.5, 0.5, -1.5, 1.5 into -1.5, -0.5, 0.5, 1.5, and chairID then equals the index in
// FullChairs.
void ChairManager::SortFullChairs(int chairNum) {
  if (chairNum < 1) return;
  const auto rowLength = static_cast<std::size_t>(chairNum);
  for (std::size_t begin = 0; begin < FullChairs.size(); begin += rowLength)
    Sort(FullChairs, begin, std::min(begin + rowLength, FullChairs.size()));
  for (std::size_t i = 0; i < FullChairs.size(); ++i) FullChairs[i]->chairID = static_cast<int>(i);
  RelocateChairData(chairNum);
}

// Links follow from the index alone. In three rows of 4, chair 5 is row 1, column 1: left 4, right
// 6, lower 1, upper 9. Chair 3 ends its row, so it has no right neighbour although chair 4 exists.
// A chairNum of 0 would divide by zero; SortFullChairs turns it away.
void ChairManager::RelocateChairData(int chairNum) {
  const int count = static_cast<int>(FullChairs.size());
  const int rows = count / chairNum;
  const auto at = [&](int n) { return FullChairs[static_cast<std::size_t>(n)]; };
  for (int n = 0; n < count; ++n) {
    const int r = n / chairNum;
    const int c = n % chairNum;
    Chair* chair = at(n);
    chair->leftChair = c > 0 ? at(n - 1) : nullptr;
    chair->rightChair = c < chairNum - 1 && n + 1 < count ? at(n + 1) : nullptr;
    chair->lowerChair = r > 0 ? at(n - chairNum) : nullptr;
    chair->upperChair = r < rows - 1 ? at(n + chairNum) : nullptr;
  }
  // A second pass, since diagonals go through the straight links of other rows: the lower left of
  // chair 5 is the left of chair 1, which is chair 0.
  for (Chair* chair : FullChairs) {
    chair->lowerLeftChair = chair->lowerChair ? chair->lowerChair->leftChair : nullptr;
    chair->lowerRightChair = chair->lowerChair ? chair->lowerChair->rightChair : nullptr;
    chair->upperLeftChair = chair->upperChair ? chair->upperChair->leftChair : nullptr;
    chair->upperRightChair = chair->upperChair ? chair->upperChair->rightChair : nullptr;
  }
}

// The layer being filled is searched too, so a chair reached from two sides is listed once. The
// core is in no layer and is compared by itself.
bool ChairManager::CheckAlreadyHave(const std::vector<std::vector<Chair*>>& layers, const Chair* chair,
                                    const Chair& core) {
  if (chair == &core) return true;
  for (const auto& layer : layers)
    if (std::find(layer.begin(), layer.end(), chair) != layer.end()) return true;
  return false;
}

// Returns rings around the core, one per layer, each built from the neighbours of the ring before.
// The first ring always has eight entries and may hold nulls; later rings hold none but can be
// empty near an edge.
std::vector<std::vector<Chair*>> ChairManager::GetNeighboursWithLayers(const Chair& coreChair, int layer) const {
  std::vector<std::vector<Chair*>> layers;
  if (layer <= 0) return layers;
  layers.push_back(coreChair.GetAllNeighbours());
  for (int n = 2; n <= layer; ++n) {
    layers.emplace_back();
    for (const Chair* chair : layers[layers.size() - 2]) {
      if (!chair) continue;
      for (Chair* neighbour : chair->GetAllNeighbours())
        if (neighbour && !CheckAlreadyHave(layers, neighbour, coreChair)) layers.back().push_back(neighbour);
    }
  }
  return layers;
}

engine::Routine ChairManager::EndRoundAutoBlowOnChairs() {
  std::vector<Chair*> chairs = FullChairs;  // a copy: the walk outlives changes to the list
  Extension::Shuffle(PlayRandom(), chairs);
  // Counts only seats with a member. Starting odd keeps the first burst silent and gives every
  // second one the sound.
  int counter = 5;
  for (Chair* chair : chairs) {
    // Read at its turn, not up front, because a seat may have emptied during the waits.
    Person::MemberController* member = chair->memberControllerOnTile;
    if (!member) continue;
    if (Level::LevelManager* level = Level::LevelManager::Instance()) level->KissCountOnLevel += 1;
    if (auto* inGame = Canvases::CanvasManager::InGame()) inGame->UpdateKissText();
    member->PlayMemberBurstEffect(chair->GetTransform().Position());
    if (counter % 2 == 0) Sound::SFXManager::PlayIfPresent(Sound::SfxClip::CharactersBurstSound, 1);
    member->SetMemberStat(Person::MemberStat::Default);
    if (auto* pool = Pools::MemberControllerPool::Instance()) pool->AddToPool(member);
    co_await engine::WaitSeconds(0.09);
    ++counter;
  }
}

// Empties the seats' members into their pool while the chairs stay standing.
void ChairManager::CacheMemberControllersOfChairsToPool() {
  auto* pool = Pools::MemberControllerPool::Instance();
  if (!pool) return;
  for (Chair* chair : FullChairs)
    if (chair->memberControllerOnTile) pool->AddToPool(chair->memberControllerOnTile);
}

}  // namespace Managers
