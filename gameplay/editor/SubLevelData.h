#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/editor/MyCouple.h"
#include "gameplay/features/EventData.h"
#include "gameplay/level/EditorGrid.h"
#include "platform/engine/Math.h"

namespace Managers::Level {

// The earlier round asset, which tracked couples while the author placed members in its grid.
// Its editor commands and change callbacks are plain operations here; templates are names.
class SubLevelData {
 public:
  std::shared_ptr<const LevelEvent::EventData> eventData;
  int moveCount = 0;
  engine::Vec3 lightRotation{50.0f, -30.0f, 0.0f};
  glm::ivec2 dimensions{0, 0};
  float bonusChance = 0.0f;            // 0 to 1; nothing reads it
  bool changeMemberLocations = false;  // nothing reads it
  bool randomizedSpawn = false;        // nothing reads it
  bool testFrozenCharacters = false;   // nothing reads it
  // The couples in the order the author completed them.
  std::vector<Person::MyCouple> CouplesForTracking;
  // The grid flattened in chair-number order.
  std::vector<std::string> arrangement;
  EditorGrid<std::string> SquareCelledMatrix;
  EditorGrid<std::string> SquareCellMatrixCopy;

  // The grid's first and second dimension lengths at the last Save. The grid is [column, row],
  // so RowCount holds the column count.
  [[nodiscard]] int RowCount() const noexcept { return _rowCount; }
  [[nodiscard]] int ColumnCount() const noexcept { return _columnCount; }

  void GetLightRotation(std::optional<engine::Quat> directionalLightRotation);
  void CreateLevel();
  void CopyArray();
  // The grid changed.
  void OnValueChange();
  // The grid was resized.
  void OnListChanged();
  // True when the grid equals its copy. A template that replaced another (an odd number of
  // replacements) is handed to ChangePerson.
  [[nodiscard]] bool IsSame();
  void OnPersonAdded();
  void ChangePerson(const std::string& oldPerson, const std::string& newPerson);
  // The template placed last, or nothing.
  [[nodiscard]] std::optional<std::string> FindNewAddedModel() const;
  [[nodiscard]] int TryToFindAnotherSameObject(const std::string& searchedObject) const;
  void Save();
  void ShowData();
  void DesignForMatrix();

 private:
  [[nodiscard]] int PlacedCount() const;

  int _lenght = 0;
  int _topPersonCount = 0;
  int _coupleCounter = 0;
  int _rowCount = 0;
  int _columnCount = 0;
};

}  // namespace Managers::Level
