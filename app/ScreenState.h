#pragma once

#include "app/Script.h"
#include "app/StateReport.h"

namespace app {

// `ui`: for every open screen, what a player sees on it: each shown text as its path (as `click`
// takes it) with the text, and each other shown element as its path with true.
[[nodiscard]] Json UiState();
// `stage`: the stage screen's page, slider value, open offer (a panel name, or null) and the
// kisses of its level-up stream (made, and still flying).
[[nodiscard]] Json StageState();
// Adds `language en|tr`, which changes the language as the settings screen does.
void AddScreenCommands(ScriptCommands& commands);

}  // namespace app
