#pragma once

#include "platform/engine/Math.h"

namespace Managers::Level {

// A material, sprite or object template of the content catalogue. The game refers to it by name;
// the colour is what a front end without art draws for it.
struct CatalogueAsset {
  engine::Color color;
};

}  // namespace Managers::Level
