#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Mission {
class MissionSection;
class MissionOnPlayData;
class MissionUIShow;
}  // namespace Managers::Mission

namespace Managers::Canvases {

// The in-game display: moves with their warning, kisses, the level and round captions, the combo
// and its timer, the opening text, the round's goal cards flying to their slots, and the icons
// that fly from the stadium to the kiss counter or to a goal slot. Gameplay calls it whenever a
// value changes; it keeps no game state.
class InGameCanvasController : public CanvasController {
 public:
  engine::UiText* modeInfoText = nullptr;
  engine::UiText* modeText = nullptr;
  engine::UiText* roundText = nullptr;
  engine::UiText* roundNumberText = nullptr;
  engine::UiText* kissText = nullptr;
  engine::UiText* goalText = nullptr;
  engine::UiText* eventText = nullptr;
  engine::Transform* kissCounterTransform = nullptr;  // where the kiss icons land
  const engine::Template* kissImage = nullptr;
  const engine::Template* missionImage = nullptr;
  engine::Camera* cam = nullptr;
  engine::Transform* parent = nullptr;  // flying icons and hammers go here; it holds nothing else
  float monitorTextAnimationDelay = 1;
  engine::Animator* modeAnimator = nullptr;
  engine::Animator* modeBackgroundAnimator = nullptr;  // on while the moves run low
  float kissToDestinationTime = 0.75f;
  engine::UiImage* modeBackground = nullptr;
  engine::SceneObject* settingsButton = nullptr;
  engine::SceneObject* comboSection = nullptr;
  engine::Animator* comboAnimator = nullptr;
  engine::Animator* stageTextAnimator = nullptr;
  engine::UiImage* comboTimerRenderer = nullptr;  // its material's "_origin" runs 0 to 1 with the combo time
  engine::UiText* comboText = nullptr;
  engine::UiElement* missionShowSection = nullptr;
  const engine::Template* missionUI = nullptr;  // one goal card (MissionUIShow)
  std::vector<engine::SceneObject*> missionSections;
  const engine::Template* hammerObject = nullptr;
  engine::AnimationCurve missionShowGoesCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Where the power-up buttons sit; the power-ups fill it.
  engine::Transform* powerUpSection = nullptr;

  static constexpr float kModeBackgroundScale = 13.87261f;
  static constexpr engine::Color kModeBackgroundColor{1, 0.38039f, 0.91107f, 0.76471f};
  static const int Combo;
  static const int Play;
  static const int Trigger;

  void UpdateModeText(int value);
  void ResetAnimations();
  // Refreshes the kiss counter from the level's kiss score.
  void UpdateKissText();
  // Shows the combo stack and restarts its timer; a stack of 0 or less hides the indicator.
  void ComboIndicator(int indicate, float time);
  void UpdateRoundText();
  [[nodiscard]] engine::Routine EventTextRoutine(std::string text);
  void CloseEventText();
  // `count` kiss icons fly, 0.2 s apart, from a world point to the kiss counter.
  void KissEffect(engine::Vec3 firstPos, int count);
  // A goal's icon flies from where it was reported to its slot.
  void MissionToDestination(engine::Vec3 firstPos, Mission::MissionSection* destination, const std::string& sprite);
  // The round's goal cards: made on the strip, then each flies to its slot. The caller runs it.
  [[nodiscard]] engine::Routine MissionSectionRoutines(std::vector<Mission::MissionOnPlayData> missionOnPlayData);
  void CloseMissionSections();
  // Removes every flying icon, card and hammer.
  void ClearDestinationImages();
  // A hammer copy at a screen point, for the seal. A copy that swings (HammerSwing) removes
  // itself once its swing ends; the round's and the level's ends clear any left.
  void InstantiateHammer(engine::Vec3 pos);
  void ClearHammers();
  // The screen points the hammers struck at since the round began, oldest first.
  [[nodiscard]] const std::vector<engine::Vec3>& Hammers() const noexcept { return _hammerPoints; }
  // Hides the settings button, and shows it again after 5 s.
  [[nodiscard]] engine::Routine SettingsButtonActivator();
  void SettingsButtonPress();

  // What scripts and tests read: the icons and cards that exist now.
  [[nodiscard]] int DestinationImageCount() const;
  [[nodiscard]] int MissionCardCount() const;
  [[nodiscard]] int HammerCount() const;
  [[nodiscard]] int KissEffectsShown() const noexcept { return _kissEffects; }

  struct ComboIndication {
    int indicate = 0;
    float time = 0;
  };
  // Every ComboIndicator call so far, oldest first (the last 64).
  [[nodiscard]] const std::vector<ComboIndication>& ComboIndications() const noexcept { return _comboIndications; }

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override;
  // The warning's look while its animator runs: the moves plate pulses red.
  void OnFrame() override;

 private:
  void TextColorChange();
  [[nodiscard]] engine::Routine LevelToRoundTextNumerator(bool isFirstInput);
  [[nodiscard]] engine::Routine ComboTimerIndicatorRoutine(float time);
  [[nodiscard]] engine::Routine KissToDestinationRoutine(engine::Vec3 firstPos, int count);
  [[nodiscard]] engine::Routine KissToDestination(engine::Ref<engine::UiElement> icon);
  [[nodiscard]] engine::Routine MissionToDestinationRoutine(engine::Ref<engine::UiElement> icon,
                                                            engine::Ref<Mission::MissionSection> destination);
  [[nodiscard]] engine::Routine GoalTextAlphaRoutine();
  [[nodiscard]] engine::Routine MissionSectionActivateRoutine();
  [[nodiscard]] engine::Routine MissionShowGoesToSection(engine::Ref<Mission::MissionUIShow> card,
                                                         engine::Ref<Mission::MissionSection> section);
  // Where a transform shows on this screen: a UI element's own point, or a world point seen
  // through the camera.
  [[nodiscard]] std::optional<engine::Vec2> CanvasPointOf(const engine::Transform& target) const;
  [[nodiscard]] std::optional<engine::Vec2> CanvasPointOfWorld(engine::Vec3 world) const;
  engine::UiElement* MakeIcon(const engine::Template& recipe, engine::Vec2 canvasPoint);
  void Forget(const engine::UiElement* icon);
  void SetOrigin(float value);

  std::vector<engine::Ref<Mission::MissionUIShow>> _missionUIShows;
  std::vector<engine::Ref<engine::UiElement>> _destinationImages;
  std::vector<engine::Ref<engine::SceneObject>> _hammers;
  engine::RoutineHandle _comboTimerIndicatorRoutine;
  int _kissEffects = 0;
  std::vector<ComboIndication> _comboIndications;
  std::vector<engine::Vec3> _hammerPoints;
  std::optional<engine::Color> _plateColor;  // the moves plate's own colour, under the warning
};

}  // namespace Managers::Canvases
