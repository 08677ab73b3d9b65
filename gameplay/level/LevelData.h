#pragma once

#include <memory>
#include <vector>

#include "gameplay/features/EventData.h"
#include "gameplay/level/Gift.h"
#include "gameplay/level/RoundData.h"

namespace Managers::Level {

// One level: its rounds in play order, moves, gold, gift and level event.
struct LevelData {
  int levelID = 0;
  // The level event; empty means the default event.
  std::shared_ptr<const LevelEvent::EventData> eventData;
  bool gifting = false;
  Gift gift;
  int moveCount = 0;
  bool lockFallInLove = false;
  std::vector<RoundData> rounds;
  int goldAward = 0;
};

}  // namespace Managers::Level
