#pragma once

#include <string>
#include <vector>

#include "gameplay/features/MissionData.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "platform/engine/Pointer.h"
#include "tests/support/BoardWorld.h"

namespace testing_support {

// A level played on the game scene's board: hand-made rounds, goals, and taps.
class PlayTest : public BoardTest {
 protected:
  static Managers::Mission::MissionData Goal(Managers::Mission::MissionType type, int count) {
    return {type, count, {0, 0}, {0, 0}, Person::MemberColor::Colorless, {0, 0}};
  }

  // Starts a level of these rounds and runs its intro to the end.
  void StartLevel(std::vector<Managers::Level::RoundData> levelRounds, int moves = 20) {
    level.levelID = 42;
    level.moveCount = moves;
    level.goldAward = 10;
    level.rounds = std::move(levelRounds);
    Manager().StartLevel(level);
    RunUntilUnlocked();
  }
  void RunUntilUnlocked(int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && Manager().IsInteractivityLocked(); ++i) RunFrames(1);
  }
  void Tap(int chairID) { engine::PointerHandlers::Tap(ChairAt(chairID).GetObject()); }
  Managers::Level::LevelManager& Manager() { return *Managers::Level::LevelManager::Instance(); }

  Managers::Level::LevelData level;
};

}  // namespace testing_support
