#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneObject;
class UiDropdown;
class UiImage;
class UiToggle;
}  // namespace engine

namespace Managers {

// The developer switches, which gameplay reads, and the developer panel's actions: a level jump,
// a data wipe, power-ups, ending the round, and a touch indicator. The actions do something only
// in a developer build of the scene (`EnableActions`); a player's scene has no panel.
class DebugManager : public engine::Component {
 public:
  [[nodiscard]] static DebugManager* Instance() noexcept { return _instance.Get(); }

  static constexpr int kPowerUpGrant = 10;
  static constexpr double kIndicatorFade = 0.5;

  engine::SceneObject* usageSection = nullptr;
  engine::UiToggle* showUsageToggle = nullptr;
  engine::SceneObject* levelSection = nullptr;
  engine::SceneObject* debugSection = nullptr;
  engine::SceneObject* indicatorSection = nullptr;
  engine::UiImage* indicator = nullptr;
  engine::UiDropdown* dropdownStage = nullptr;
  engine::UiDropdown* dropdownLevel = nullptr;
  engine::UiDropdown* dropdownSubLevel = nullptr;

  bool IsMainPaperBagMode = true;
  bool TwoTimesIce = false;
  bool FallInLovesCanMakeOthersToo = false;  // nothing reads it
  bool MultiFallInLoves = true;
  bool UnlimitedHealth = false;
  bool FastGame = false;

  // The switches with no panel in the scene read as their defaults.
  [[nodiscard]] static bool TwoTimesIceOn() noexcept { return Instance() && Instance()->TwoTimesIce; }
  [[nodiscard]] static bool FastGameOn() noexcept { return Instance() && Instance()->FastGame; }
  [[nodiscard]] static bool MultiFallInLovesOn() noexcept { return !Instance() || Instance()->MultiFallInLoves; }

  // Lets the panel's actions act: only the developer scene calls this.
  void EnableActions() noexcept { _actionsEnabled = true; }
  [[nodiscard]] bool ActionsEnabled() const noexcept { return _actionsEnabled; }
  [[nodiscard]] bool TouchIndicatorOn() const noexcept { return _touchIndicator; }

  void OnUnlimitedHealthChange(bool value) { UnlimitedHealth = value; }
  void OnPaperBagModeChange(bool value) { FallInLovesCanMakeOthersToo = value; }
  void OnIndicatorChange();
  void OnUsageToggleClicked();
  void OnDropdownLevelValueChange(int index);
  // Shows the panel, its level choice filled afresh at the saved stage and level, or hides it.
  void OpenButtonPress();
  void CloseButtonPress();
  // Shows the level choice as it stands.
  void OpenLevelSection();

  // Fills the stage and level choices from the game's stages, the saved stage and level picked.
  void CacheDropdownLevelElements();
  void OnStageChanged();

  // Jumps to the chosen stage and level (the saved ones until another is chosen): saves and starts
  // the game again from the boot scene. A choice not in the lists is ignored with a warning.
  void SetLevelDetails();
  // Wipes the save and the preferences, and starts again from the boot scene.
  void ResetDataButtonPress();
  void GetPowerUps();
  // End the round in play as won or lost; nothing without a round in play.
  void RoundCompleteButtonPress();
  void RoundFailedButtonPress();

  // The touch indicator at a screen point, fading out over 0.5 s unless touched again.
  void Touch(engine::Vec2 position);

 protected:
  void OnCreate() override { _instance = this; }
  void OnFrame() override;

 private:
  [[nodiscard]] bool RoundInPlay() const;
  engine::Routine IndicatorShowRoutine(engine::Vec2 position);

  static inline engine::Ref<DebugManager> _instance;
  bool _actionsEnabled = false;
  bool _touchIndicator = false;
  engine::RoutineHandle _indicatorShowRoutine;
};

}  // namespace Managers
