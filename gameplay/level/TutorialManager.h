#pragma once

#include <vector>

#include <optional>

#include "gameplay/features/PowerUpType.h"
#include "gameplay/level/RoundMemberData.h"
#include "gameplay/level/TutorialType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneObject;
class Transform;
class UiElement;
}  // namespace engine
namespace Managers::PowerUp {
class PowerUpController;
}

namespace Managers::Level::Tutorial {

class TutorialSectionController;

// The per-round lessons. At a round's start it hides what the round locks (power-ups, the moves
// and goals); once the members sit it shows the lesson's panel; each raise of `TutorialAction`
// (a match, the round's end, a tap on a panel) moves the lesson on. While a power-up lesson
// waits for its panel to be tapped, chairs ignore taps, and the power-up buttons answer to the
// lesson: the taught one's press is the panel's tap, the others do nothing.
class TutorialManager : public engine::Component {
 public:
  [[nodiscard]] static TutorialManager* Instance() noexcept { return _instance.Get(); }

  static inline engine::StaticHook<> TutorialAction;

  static constexpr int kTaughtStock = 10;
  static constexpr double kSlideTime = 0.7;
  static constexpr engine::Vec3 kClonePosition{-100, -100, -100};

  bool InteractivityLockedByTutorial = false;
  bool SameMembersForFallInLove = false;
  // Copies of the members seated when a fall-in-love lesson starts; nothing reads them.
  std::vector<RoundMemberData> RoundMemberDataListForFallInLove;

  std::vector<TutorialSectionController*> tutorialSections;
  engine::SceneObject* missionSection = nullptr;
  PowerUp::PowerUpController* powerUpController = nullptr;
  // The guide: where the first lesson starts, its parent is put on a seat of a couple, and the
  // second place is a seat of another couple (see PlaceGuide).
  engine::Transform* firstTutorialTransform = nullptr;
  engine::Vec3 targetTutorialTransformPos{0, 0, 0};
  engine::UiElement* firstTutorialMaskTransform = nullptr;
  engine::Vec2 targetTutorialMaskTransformPos{0, 0};
  bool powerUpSealHided = false;
  std::vector<engine::SceneObject*> powerUpSeal;
  engine::SceneObject* powerUpSealLockObject = nullptr;
  bool powerUpShuffleHided = false;
  std::vector<engine::SceneObject*> powerUpShuffle;
  engine::SceneObject* powerUpShuffleLockObject = nullptr;
  bool powerUpCupidHided = false;
  std::vector<engine::SceneObject*> powerUpCupid;
  engine::SceneObject* powerUpCupidLockObject = nullptr;
  bool movesAndMissionsHided = false;
  std::vector<engine::SceneObject*> movesAndMissions;

  void SetTutorial(bool hideCupid, bool hideShuffle, bool hideSeal, bool hideMovesAndMissions);
  void StartTutorial(TutorialType tutorialType);
  // Ends whatever lesson there is and shows again what the round hid. Safe to call at any time.
  void StopTutorial();
  void CloseFallInLoveSection();

  void FirstRoundAction1();
  void FirstRoundAction2();
  void MoveAction();
  void MissionAction();
  void PowerUpActions();

  // The power-up that the lesson waiting for its panel's tap teaches; nothing when none waits.
  [[nodiscard]] std::optional<PowerUp::PowerUpType> WaitingPowerUpLesson() const noexcept;

  [[nodiscard]] TutorialType RunningTutorial() const noexcept { return _activeTutorialType; }
  [[nodiscard]] const TutorialSectionController* ActiveSection() const noexcept { return _activeSection; }
  [[nodiscard]] static bool LockedByTutorial() noexcept {
    return Instance() && Instance()->InteractivityLockedByTutorial;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HideActiveSection();
  void ArmTaughtPowerUp(PowerUp::PowerUpType taught);
  void SetGuidePosition(engine::Vec3 position);
  void PlaceGuide();
  engine::Routine SlideRoutine();

  static inline engine::Ref<TutorialManager> _instance;
  TutorialType _activeTutorialType = TutorialType::None;
  TutorialSectionController* _activeSection = nullptr;
  engine::Vec2 _firstPosRect{0, 0};
  bool _powerUpLessonWaits = false;  // a power-up lesson's panel waits for its tap
  std::vector<engine::Ref<engine::SceneObject>> _clones;
};

}  // namespace Managers::Level::Tutorial
