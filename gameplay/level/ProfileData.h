#pragma once

#include "platform/engine/PostProcess.h"

namespace Managers::Level {

// A post-processing profile of the content: a linear colour mixer, out = matrix × (r, g, b).
using ProfileData = engine::PostProcessProfile;

}  // namespace Managers::Level
