#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Managers::Level {

// A stage's look. Sprites, materials, profiles and templates are named entries of the content
// catalogue; an empty environmentObjects means the stage has no scenery of its own.
struct GraphicalStageData {
  std::string stadiumSprite;
  std::string chairMaterial;
  std::string chairEmptyMaterial;
  std::string foreground;
  std::string gradient;
  std::string screenBackground;
  std::string screenColor;
  std::string wall;
  std::string planesAndMonitorLights;
  std::string chain;
  std::string postProcessProfile;
  std::string environmentObjects;
  engine::Color textColor;
  std::string textMaterial;

  friend bool operator==(const GraphicalStageData&, const GraphicalStageData&) = default;
};

}  // namespace Managers::Level
