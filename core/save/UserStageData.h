#pragma once

namespace Managers::Data {

// One stage's progress in the save file.
struct UserStageData {
  int InstantLevelNumber = 0;  // index of the stage's current level
  int KissCountOnStage = 0;    // kisses of the stage's won levels
  bool Finished = false;
  bool Locked = false;

  bool operator==(const UserStageData&) const = default;
};

}  // namespace Managers::Data
