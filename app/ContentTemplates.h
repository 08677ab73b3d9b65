#pragma once

#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/Template.h"

namespace app {

// Fills the engine's assets from the content: one shared material per catalogue material and per
// member look, and a template for every member and object the content names.
void RegisterContentAssets(const Managers::Level::ContentSet& content);

// The scene's own templates: a seat, a row of the stadium, and a pooled member controller.
[[nodiscard]] engine::Template ChairTemplate();
[[nodiscard]] engine::Template RowTemplate();
[[nodiscard]] engine::Template MemberControllerTemplate();

}  // namespace app
