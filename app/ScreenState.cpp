/*
 * Reports what the screens show as Json, and adds the script command that changes the language.
 * Both reports start from the CanvasManager instance: UiState walks the enabled canvases and lets
 * Collect gather the shown parts of each, while StageState reads the stage controller directly,
 * whether or not its screen is open.
 */
#include "app/ScreenState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Game.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "gameplay/EnumNames.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasManager.h"
#include "screens/StageCanvas.h"

namespace app {
namespace {

// A hidden object, or one about to be destroyed, ends the walk there with its whole subtree.
// Siblings of the same name share a path, so the later write stands.
void Collect(const engine::SceneObject& object, const std::string& path, Json& out) {
  if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
  if (const auto* text = object.GetComponent<engine::UiText>(); text && text->IsActiveAndEnabled()) {
    // An empty text is left out altogether: the branch below, which would report it as true, is
    // not reached. Its children are still visited.
    if (!text->text.empty()) out[path] = text->text;
  } else if (const auto* element = object.GetComponent<engine::UiElement>(); element && element->IsActiveAndEnabled()) {
    out[path] = true;
  }
  for (const engine::Transform* child : object.GetTransform().Children())
    Collect(child->Object(), path + "/" + child->Object().Name(), out);
}

// Rounded to 4 places, so a script compares what it means.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; }

engine::Status Language(ScriptContext& context, const std::vector<std::string>& args) {
  const auto& locales = engine::Localization::AvailableLocales();
  const auto found = std::find(locales.begin(), locales.end(), args[0]);
  if (found == locales.end()) return engine::Error{"language needs en or tr, not '" + args[0] + "'"};
  // The locale is selected by its index in the list but saved by its name. Apply has to follow the
  // selection, since it puts the chosen language on the world's texts.
  engine::Localization::SelectLocale(static_cast<int>(found - locales.begin()));
  Managers::PlayerPrefSetting::SetLanguage(args[0]);
  engine::Log::Info("language " + args[0]);
  engine::Localization::Apply(context.host.GetGame().World());
  return {};
}

}  // namespace

Json UiState() {
  Json ui = Json::object();
  const auto* canvases = Managers::Canvases::CanvasManager::Instance();
  if (!canvases) return ui;
  for (const Managers::Canvases::CanvasController* canvas : canvases->canvases) {
    if (!canvas->IsEnabled) continue;
    Json shown = Json::object();
    const engine::SceneObject& object = canvas->GetObject();
    for (const engine::Transform* child : object.GetTransform().Children())
      Collect(child->Object(), object.Name() + "/" + child->Object().Name(), shown);
    // An open screen with nothing shown on it still gets an entry, an empty object, so a script
    // can tell it from a closed one.
    ui[object.Name()] = std::move(shown);
  }
  return ui;
}

Json StageState() {
  const auto* canvases = Managers::Canvases::CanvasManager::Instance();
  const Managers::Canvases::StageCanvas* stage = canvases ? canvases->stageCanvasController : nullptr;
  if (!stage) return nullptr;
  Json state = Json::object();
  state["page"] = stage->StagePage();
  // A slider at 0.33333 is reported as 0.3333, and a stage without a slider as null.
  state["slider"] = stage->kissSlider ? Json(Rounded(stage->kissSlider->Value())) : Json(nullptr);
  state["offer"] =
      stage->extraMoveUI && stage->extraMoveUI->ActiveInHierarchy() ? Json(stage->extraMoveUI->Name()) : Json(nullptr);
  state["kissStream"] = {{"made", stage->KissIconsMade()}, {"flying", stage->KissIconsInFlight()}};
  return state;
}

void AddScreenCommands(ScriptCommands& commands) { commands.Add({"language", "language en|tr", 1, 1, &Language}); }

}  // namespace app
