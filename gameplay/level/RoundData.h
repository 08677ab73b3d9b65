#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/features/MissionData.h"
#include "gameplay/level/EditorGrid.h"
#include "gameplay/level/MemberGroup.h"
#include "gameplay/level/RoundMemberData.h"
#include "gameplay/level/RoundMemberDataList.h"
#include "gameplay/level/TutorialType.h"
#include "platform/engine/Math.h"

namespace Managers::Level {

// One round of a level. It keeps two forms of its board: the editor form (member groups with a
// template table each, and three [column, row] grids) that content is written in, and the stored
// form (flat lists in chair numbers, see ChairNumbering.h) that play reads. Save derives the
// stored form; ShowData draws the stored form back into the editor form.
struct RoundData {
  engine::Vec3 lightRotation{50.0f, -30.0f, 0.0f};
  bool specialDimensions = false;
  glm::ivec2 dimensions{0, 0};
  Tutorial::TutorialType tutorialType = Tutorial::TutorialType::None;
  bool stopSpawnNewPersons = false;
  bool hidePowerUpCupid = false;
  bool hidePowerUpSeal = false;
  bool hidePowerUpShuffle = false;
  bool hideMovesAndMissions = false;
  std::vector<Mission::MissionData> missions;
  std::vector<MemberGroup> memberGroups;
  std::vector<RoundMemberDataList> StoredMemberGroupData;
  std::vector<int> frozenChairNumbers;
  std::vector<int> honeyChairNumbers;
  bool randomizeStartingPositions = false;
  bool emptyCellsAreUselessChair = false;
  EditorGrid<std::string> StartingPositions{5, 7};
  bool frozenCharacters = false;
  EditorGrid<bool> FrozenList{5, 7};
  bool honeyChairs = false;
  EditorGrid<bool> HoneyChairList{5, 7};
  std::vector<RoundMemberData> arrangement;

  // Editor actions. All three grids share one shape (RoundLayout's EditorGridSize), so the
  // frozen and honey marks are numbered exactly like the arrangement.

  // Copies the rotation of the scene's "Directional Light", given when the scene has one, as
  // Euler degrees in [0, 360); without one it logs and keeps the old rotation.
  void GetLightRotation(std::optional<engine::Quat> directionalLightRotation);
  // New empty grids of the round's shape; their contents are lost.
  void OnDimensionChanged();
  // Editor form to stored form.
  void Save();
  // Stored form to editor form.
  void ShowData();
  // The stored entry for a template: the id of the first group (other than -1) that holds a
  // template of that name, or -1.
  [[nodiscard]] RoundMemberData FindMembership(const std::string& memberTemplate) const;

  void ReDesignArrangement();
  void ReDesignFrozenList();
  void ReDesignHoneyList();
  void DesignForMatrix();
  void DesignForMemberGroups();
  void DesignForFrozenCharacterMatrix();
  void DesignForHoneyChairMatrix();

  friend bool operator==(const RoundData&, const RoundData&) = default;
};

}  // namespace Managers::Level
