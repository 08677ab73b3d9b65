/*
 * Builds the developer panel and ties it to the DebugManager in both directions. The manager is
 * given pointers to the sections, dropdowns, indicator and usage switch, and the widgets call back
 * into the manager. Small helpers make each kind of widget, and BuildDebugPanel lays them out. The
 * sections start inactive, so of the parts made here only the DEV button is active at first.
 */
#include "app/DebugPanel.h"

#include <functional>
#include <string>

#include "gameplay/debug/DebugManager.h"
#include "gameplay/debug/UsagesController.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using Managers::DebugManager;
using Managers::Canvases::UiBuilder;

constexpr engine::Color kPanel{0.08f, 0.08f, 0.12f, 0.94f};
constexpr engine::Color kButton{0.30f, 0.32f, 0.45f, 1};
constexpr engine::Color kDanger{0.75f, 0.22f, 0.22f, 1};

// Both anchors share one point, so size is the section's own size and not a margin. It comes back
// already inactive, and callers add its contents while it is hidden.
engine::UiImage& Section(engine::Transform& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size) {
  auto& section = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
  section.anchorMin = section.anchorMax = anchor;
  section.sizeDelta = size;
  section.color = kPanel;
  section.raycastTarget = true;  // the board behind takes no presses meant for the panel
  section.GetObject().SetActive(false);
  return section;
}

// The starting value is set without notifying and before the listener is added, so building the
// panel never runs changed. In the 1000-wide panel, with pieces centred on their points, a switch
// at 0.25 spans 35 to 125, its label 130 to 530, and the action beside it starts at 540. A wider
// label would run into that button.
engine::UiToggle& Switch(engine::Transform& parent, const std::string& name, const std::string& label,
                         engine::Vec2 anchor, bool on, std::function<void(bool)> changed, int tag) {
  auto& toggle = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiToggle>();
  toggle.anchorMin = toggle.anchorMax = anchor;
  toggle.sizeDelta = {90, 90};
  toggle.anchoredPosition = {-170, 0};
  toggle.color = kButton;
  toggle.SetIsOnWithoutNotify(on);
  toggle.onValueChanged.Add(engine::Callback<bool>::Bind(&toggle, tag, std::move(changed)));
  UiBuilder::Text(toggle.GetTransform(), "Label", label, {0.5f, 0.5f}, {250, 0}, {400, 100},
                  engine::UiText::kLeastFontSize)
      .alignment = engine::TextAlignment::Left;
  return toggle;
}

// The builder returns the button and not its label, so the size is set on every text found under
// it.
void SetLabelSize(const engine::UiButton& button, float fontSize) {
  for (engine::UiText* text : button.GetObject().GetComponentsInChildren<engine::UiText>()) text->fontSize = fontSize;
}

// At 110 high in rows of 140, neighbouring buttons keep a gap of 30.
engine::UiButton& Action(engine::Transform& parent, const std::string& name, const std::string& label,
                         engine::Vec2 anchor, engine::Callback<> action, engine::Color color = kButton) {
  auto& button = UiBuilder::Button(parent, name, label, anchor, {0, 0}, {420, 110}, color);
  SetLabelSize(button, 48);
  button.onClick.Add(std::move(action));
  return button;
}

// Leaves the list without options and without a listener; the caller adds the listener and gives
// the manager the pointer.
engine::UiDropdown& Choice(engine::Transform& parent, const std::string& name, engine::Vec2 anchor) {
  auto& dropdown = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiDropdown>();
  dropdown.anchorMin = dropdown.anchorMax = anchor;
  dropdown.sizeDelta = {600, 110};
  dropdown.color = kButton;
  return dropdown;
}

}  // namespace

// The callbacks keep a plain pointer to debug, so the manager must live as long as the widgets can
// fire. Call this once per world: a second call would build a second canvas and point the
// manager's fields at it, leaving the first in place.
void BuildDebugPanel(engine::World& world, DebugManager& debug) {
  debug.EnableActions();
  engine::SceneObject* root = nullptr;
  // Looks only at root objects, and the last one with a CanvasManager wins. If none has it, the
  // canvas is created without a parent.
  for (engine::SceneObject* candidate : world.Roots())
    if (candidate->GetComponent<Managers::Canvases::CanvasManager>()) root = candidate;
  auto& canvasObject = world.CreateObject("Debug", root ? &root->GetTransform() : nullptr);
  UiBuilder::Canvas(canvasObject, 3);
  engine::Transform& t = canvasObject.GetTransform();
  DebugManager* d = &debug;

  // Seven rows of a switch and an action each, with a margin above and below.
  constexpr int kRows = 7;
  constexpr float kRowHeight = 140;
  constexpr float kMargin = 40;
  // 7 rows of 140 plus two margins of 40 make 1060. Adding a row means raising kRows, or the extra
  // row lands outside the panel.
  constexpr float kPanelHeight = kRows * kRowHeight + 2 * kMargin;
  auto& panel = Section(t, "Panel", {0.5f, 0.45f}, {1000, kPanelHeight});
  debug.debugSection = &panel.GetObject();
  auto& levels = Section(t, "Levels", {0.5f, 0.4f}, {800, 600});
  debug.levelSection = &levels.GetObject();
  auto& usage = Section(t, "Usage", {0.5f, 0.85f}, {600, 240});
  // Undoes what Section set: the readout only shows numbers, so presses go through it to the game.
  usage.raycastTarget = false;
  debug.usageSection = &usage.GetObject();
  auto& indicatorSection = world.CreateObject("Indicator", &t).AddComponent<engine::UiElement>();
  indicatorSection.Stretch();
  indicatorSection.GetObject().SetActive(false);
  debug.indicatorSection = &indicatorSection.GetObject();
  auto& touch = world.CreateObject("Touch", &indicatorSection.GetTransform()).AddComponent<engine::UiImage>();
  touch.anchorMin = touch.anchorMax = {0, 0};  // placed at the touch's canvas point
  touch.sizeDelta = {120, 120};
  touch.color = {1, 1, 1, 0};
  touch.GetObject().SetActive(false);
  debug.indicator = &touch;

  // Over the settings button, where no lesson card, counter or power-up stands.
  auto& open = Action(t, "Open", "DEV", {0.95f, 0.888f}, engine::Callback<>::Of(d, &DebugManager::OpenButtonPress));
  // Replaces the size given by Action, which is far too wide for a corner button; the label
  // shrinks to match.
  open.sizeDelta = {100, 90};
  SetLabelSize(open, engine::UiText::kLeastFontSize);

  engine::Transform& p = panel.GetTransform();
  // Gives the centre of row i as a fraction of the panel's height. Row 0 is (40 + 70) / 1060,
  // about 0.10, and row 6 is (40 + 910) / 1060, about 0.90, so the margins above and below come
  // out equal.
  const auto row = [](int i) { return (kMargin + (0.5f + static_cast<float>(i)) * kRowHeight) / kPanelHeight; };
  // The switch copies the manager's value once, here. Nothing in this function updates it if the
  // field later changes by another route.
  Switch(
      p, "PaperBagMode", "PAPER BAGS: MAIN MODE", {0.25f, row(0)}, debug.IsMainPaperBagMode,
      [d](bool on) { d->IsMainPaperBagMode = on; }, 1);
  Switch(
      p, "TwoTimesIce", "ICE TAKES TWO HITS", {0.25f, row(1)}, debug.TwoTimesIce, [d](bool on) { d->TwoTimesIce = on; },
      2);
  Switch(
      p, "MultiFallInLoves", "LOVE ENDS EACH MOVE", {0.25f, row(2)}, debug.MultiFallInLoves,
      [d](bool on) { d->MultiFallInLoves = on; }, 3);
  // Goes through a method of the manager, unlike the switches around it that write their field
  // directly.
  Switch(
      p, "UnlimitedHealth", "UNLIMITED LIVES", {0.25f, row(3)}, debug.UnlimitedHealth,
      [d](bool on) { d->OnUnlimitedHealthChange(on); }, 4);
  Switch(
      p, "FastGame", "FAST GAME", {0.25f, row(4)}, debug.FastGame, [d](bool on) { d->FastGame = on; }, 5);
  // Starts off to match the indicator section, made inactive above. The new value is dropped, as
  // the manager's method takes none.
  Switch(
      p, "TouchIndicator", "TOUCH INDICATOR", {0.25f, row(5)}, false, [d](bool) { d->OnIndicatorChange(); }, 6);
  debug.showUsageToggle = &Switch(
      p, "ShowUsage", "SHOW USAGE", {0.25f, row(6)}, false, [d](bool) { d->OnUsageToggleClicked(); }, 7);

  Action(p, "ChooseLevel", "CHOOSE LEVEL", {0.75f, row(0)}, engine::Callback<>::Of(d, &DebugManager::OpenLevelSection));
  Action(p, "Jump", "JUMP TO LEVEL", {0.75f, row(1)}, engine::Callback<>::Of(d, &DebugManager::SetLevelDetails));
  Action(p, "PowerUps", "+10 POWER-UPS", {0.75f, row(2)}, engine::Callback<>::Of(d, &DebugManager::GetPowerUps));
  Action(p, "RoundComplete", "WIN ROUND", {0.75f, row(3)},
         engine::Callback<>::Of(d, &DebugManager::RoundCompleteButtonPress));
  Action(p, "RoundFailed", "LOSE ROUND", {0.75f, row(4)},
         engine::Callback<>::Of(d, &DebugManager::RoundFailedButtonPress));
  Action(p, "ResetData", "WIPE DATA", {0.75f, row(5)}, engine::Callback<>::Of(d, &DebugManager::ResetDataButtonPress),
         kDanger);
  Action(p, "Close", "CLOSE", {0.75f, row(6)}, engine::Callback<>::Of(d, &DebugManager::CloseButtonPress));

  engine::Transform& l = levels.GetTransform();
  UiBuilder::Text(l, "Title", "JUMP TO", {0.5f, 0.12f}, {0, 0}, {700, 80}, 48);
  debug.dropdownStage = &Choice(l, "Stage", {0.5f, 0.32f});
  // The new index is dropped here too, while the level list below passes its index on.
  debug.dropdownStage->onValueChanged.Add(engine::Callback<int>::Bind(d, 2, [d](int) { d->OnStageChanged(); }));
  debug.dropdownLevel = &Choice(l, "Level", {0.5f, 0.55f});
  debug.dropdownLevel->onValueChanged.Add(engine::Callback<int>::Of(d, &DebugManager::OnDropdownLevelValueChange));
  // Runs the same handler as a pick in the level list, with 0 in place of the index, so a change
  // to that handler affects both.
  Action(l, "Back", "BACK", {0.5f, 0.82f}, engine::Callback<>::Bind(d, 3, [d] { d->OnDropdownLevelValueChange(0); }));

  auto& readout = usage.GetObject().AddComponent<Managers::UsagesController>();
  engine::Transform& u = usage.GetTransform();
  readout.textCpuUsage =
      &UiBuilder::Text(u, "Cpu", "CPU -", {0.5f, 0.2f}, {0, 0}, {560, 60}, engine::UiText::kLeastFontSize);
  readout.textRamUsage =
      &UiBuilder::Text(u, "Ram", "RAM -", {0.5f, 0.5f}, {0, 0}, {560, 60}, engine::UiText::kLeastFontSize);
  readout.textFpsUsage =
      &UiBuilder::Text(u, "Fps", "FPS -", {0.5f, 0.8f}, {0, 0}, {560, 60}, engine::UiText::kLeastFontSize);
}

}  // namespace app
