#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Mission {
class MissionSection;
class MissionOnPlayData;
}  // namespace Managers::Mission

namespace Managers::Canvases {

// The in-game display: moves, kisses, the round, the combo, the opening text and the goal cards.
class InGameCanvasController : public CanvasController {
 public:
  engine::UiText* movesText = nullptr;
  engine::UiText* kissText = nullptr;
  engine::UiText* roundText = nullptr;
  engine::UiText* comboText = nullptr;
  engine::UiText* eventText = nullptr;
  engine::UiButton* settingsButton = nullptr;

  // Kiss icons fly from a seat to the kiss counter.
  void KissEffect(engine::Vec3 position, int count);
  // Refreshes the kiss counter from the level's kiss score.
  void UpdateKissText();
  void UpdateModeText(int moves);
  void UpdateRoundText();
  // A goal's icon flies from where it was reported to its slot.
  void MissionToDestination(engine::Vec3 position, Mission::MissionSection* section, const std::string& sprite);
  void CloseMissionSections();
  // Hides the settings button, and shows it again after 5 s.
  [[nodiscard]] engine::Routine SettingsButtonActivator();
  [[nodiscard]] engine::Routine EventTextRoutine(std::string text);
  void CloseEventText();
  [[nodiscard]] engine::Routine MissionSectionRoutines(std::vector<Mission::MissionOnPlayData> missions);
  void ResetAnimations() {}
  // Shows the combo stack and its timer; a stack below 0 hides the indicator.
  void ComboIndicator(int stack, float timer);
  // The seal's hammer strikes at a point of the canvas.
  void InstantiateHammer(engine::Vec3 screenPosition) { _hammers.push_back(screenPosition); }
  [[nodiscard]] const std::vector<engine::Vec3>& Hammers() const noexcept { return _hammers; }

  [[nodiscard]] int KissEffectsShown() const noexcept { return _kissEffects; }

 protected:
  void SpecialEnabling() override {}
  void SpecialDisabling() override {}

 private:
  int _kissEffects = 0;

 public:
  struct ComboIndication {
    int indicate = 0;
    float time = 0;
  };
  // Every ComboIndicator call so far, oldest first.
  [[nodiscard]] const std::vector<ComboIndication>& ComboIndications() const noexcept { return _comboIndications; }

 private:
  std::vector<ComboIndication> _comboIndications;
  std::vector<engine::Vec3> _hammers;
};

}  // namespace Managers::Canvases
