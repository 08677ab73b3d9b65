/*
 * Runs the lesson that goes with a round. SetTutorial hides the controls the round withholds;
 * StartTutorial shows the panel for the lesson's type and, for lessons with steps, registers a
 * handler on TutorialAction. Raising that event moves the lesson on, and a handler may put the
 * next one in its place. StopTutorial destroys the cloned models, drops the handlers and shows the
 * hidden controls again. _activeTutorialType and _activeSection tell the steps which lesson and
 * panel they belong to.
 */
#include "gameplay/level/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "core/save/DataManager.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/TutorialSectionController.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "services/AnalyticsManager.h"

namespace Managers::Level::Tutorial {

using PowerUp::PowerUpType;

namespace {

void ShowAll(const std::vector<engine::SceneObject*>& objects, bool shown) {
  for (engine::SceneObject* object : objects)
    if (object) object->SetActive(shown);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

std::optional<PowerUpType> TaughtBy(TutorialType type) {
  switch (type) {
    case TutorialType::Shuffle:
      return PowerUpType::Shuffle;
    case TutorialType::Cupid:
      return PowerUpType::CupidArrow;
    case TutorialType::Seal:
      return PowerUpType::Seal;
    default:
      return std::nullopt;
  }
}

void StepAnalytics(int step) {
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->StepTutorial(step);
}

}  // namespace

void TutorialManager::OnCreate() {
  _instance = this;
  // Remembers where the mask stood at creation, because SlideRoutine moves it and a first-round
  // lesson has to begin from the original place.
  if (firstTutorialMaskTransform) _firstPosRect = firstTutorialMaskTransform->anchoredPosition;
}

void TutorialManager::OnDestroy() {
  _powerUpLessonWaits = false;
  RoundMemberDataListForFallInLove.clear();
  // The event belongs to the class, not to this instance, so handlers bound to this object would
  // otherwise stay registered after it is gone.
  TutorialAction.Clear();
  _activeTutorialType = TutorialType::None;
  SameMembersForFallInLove = false;
}

void TutorialManager::SetTutorial(bool hideCupid, bool hideShuffle, bool hideSeal, bool hideMovesAndMissions) {
  // StopTutorial reads these flags to know what to show again, so it has to run before another
  // call overwrites them.
  powerUpCupidHided = hideCupid;
  powerUpShuffleHided = hideShuffle;
  powerUpSealHided = hideSeal;
  movesAndMissionsHided = hideMovesAndMissions;
  Show(powerUpSealLockObject, hideSeal);
  Show(powerUpShuffleLockObject, hideShuffle);
  Show(powerUpCupidLockObject, hideCupid);
  // The control groups are only hidden here, never shown, whereas the lock objects above are
  // switched both ways.
  if (hideCupid) ShowAll(powerUpCupid, false);
  if (hideSeal) ShowAll(powerUpSeal, false);
  if (hideShuffle) ShowAll(powerUpShuffle, false);
  if (hideMovesAndMissions) {
    ShowAll(movesAndMissions, false);
  } else if (auto* missions = Mission::MissionManager::Instance()) {
    missions->ActivateMissionSections();
  }
}

void TutorialManager::StartTutorial(TutorialType tutorialType) {
  _activeTutorialType = tutorialType;
  if (tutorialType == TutorialType::FallInLove) {
    SameMembersForFallInLove = true;
    if (const ChairManager* chairs = ChairManager::Instance())
      for (const Chair* chair : chairs->FullChairs) {
        const Person::MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
        if (!member) continue;
        // Every seated member's data is recorded, even when the catalogue has no template of that
        // name; only the clone is missing then.
        RoundMemberData data = member->GetMemberRoundData();
        if (const engine::Template* model = engine::Assets::FindTemplate(data.thisTemplate))
          _clones.emplace_back(&GetWorld().Instantiate(*model, kClonePosition, engine::QuatIdentity()));
        RoundMemberDataListForFallInLove.push_back(std::move(data));
      }
  }
  // A panel left from an earlier round goes before the new one shows.
  if (_activeSection && _activeSection->type != tutorialType) _activeSection->GetObject().SetActive(false);
  _activeSection = nullptr;
  for (TutorialSectionController* section : tutorialSections)
    if (section && section->type == tutorialType) {
      _activeSection = section;
      break;
    }
  if (_activeSection) _activeSection->GetObject().SetActive(true);
  switch (tutorialType) {
    case TutorialType::FirstRound:
      // Must come before the guide is set to zero: PlaceGuide moves the guide's parent onto the
      // first seat, and a local offset of zero then lies on that seat.
      PlaceGuide();
      SetGuidePosition({0, 0, 0});
      if (firstTutorialMaskTransform) firstTutorialMaskTransform->anchoredPosition = _firstPosRect;
      TutorialAction.Add(this, &TutorialManager::FirstRoundAction1);
      break;
    case TutorialType::GoalsAndMissions:
      TutorialAction.Add(this, &TutorialManager::MoveAction);
      break;
    case TutorialType::Shuffle:
    case TutorialType::Cupid:
    case TutorialType::Seal: {
      // Input stays locked, and the lesson is reported by WaitingPowerUpLesson, until
      // PowerUpActions runs on the next raise of the event.
      InteractivityLockedByTutorial = true;
      _powerUpLessonWaits = true;
      TutorialAction.Add(this, &TutorialManager::PowerUpActions);
      // The three cases above are exactly the types that TaughtBy maps, so there is a value to
      // read. A new power-up lesson needs an entry in both places.
      const PowerUpType taught = *TaughtBy(tutorialType);
      auto* data = Data::DataManager::Instance();
      if (data && data->UserData()) {
        auto& stock = data->UserData()->UserPowerUpData();
        int& count = taught == PowerUpType::Shuffle      ? stock.shuffleCount
                     : taught == PowerUpType::CupidArrow ? stock.cupidArrowCount
                                                         : stock.sealCount;
        // Count is a reference into the save record, so this tops up the real stock. A smaller
        // stock is raised to kTaughtStock and a larger one is left alone, so repeating the lesson
        // does not pile up power-ups.
        if (count <= kTaughtStock - 1) {
          count = kTaughtStock;
          if (powerUpController) powerUpController->UpdatePowerUps();
        }
      }
      break;
    }
    case TutorialType::None:
    case TutorialType::FallInLove:
      break;
  }
}

void TutorialManager::HideActiveSection() {
  // The pointer stays set, so StopTutorial can still tell which panel the lesson used.
  if (_activeSection) _activeSection->GetObject().SetActive(false);
}

// The guide means a seat: it goes to the front-most member whose partner sits on the board too, and
// its second place is a member of another couple that sits in other columns, which the first
// match and the members sliding down after it leave where they are (or the first one's partner).
void TutorialManager::PlaceGuide() {
  const ChairManager* chairs = ChairManager::Instance();
  // The parent is what gets moved to the seat; the guide itself then slides in the parent's local
  // space, starting from zero.
  engine::Transform* origin = firstTutorialTransform ? firstTutorialTransform->Parent() : nullptr;
  if (!chairs || !origin) return;
  std::vector<const Chair*> seated;
  for (const Chair* chair : chairs->FullChairs) {
    const Person::MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
    // Members of a special type or in another state are left out, both as places for the guide and
    // as partners.
    if (member && member->GetMemberType() == Person::MemberType::Default &&
        member->Stat() == Person::MemberStat::Default)
      seated.push_back(chair);
  }
  // Sorted by chair number so that the searches below meet the front seats first, whatever order
  // FullChairs is in.
  std::sort(seated.begin(), seated.end(), [](const Chair* a, const Chair* b) { return a->chairID < b->chairID; });
  const auto idOf = [](const Chair* chair) { return chair->memberControllerOnTile->ID(); };
  const auto partnerOf = [&](const Chair* chair) -> const Chair* {
    for (const Chair* other : seated)
      if (other != chair && idOf(other) == idOf(chair)) return other;
    return nullptr;
  };
  const auto column = [](const Chair* chair) { return chair->GetTransform().Position().x; };
  // Compares positions with a small tolerance, since seats of one column may differ by a rounding
  // error.
  const auto sameColumn = [&](const Chair* a, const Chair* b) { return std::abs(column(a) - column(b)) < 0.01f; };
  const Chair* first = nullptr;
  const Chair* partner = nullptr;
  for (const Chair* chair : seated)
    if ((partner = partnerOf(chair))) {
      first = chair;
      break;
    }
  if (!first) return;
  // Stands as the answer when no other couple passes the test below.
  const Chair* second = partner;
  for (const Chair* chair : seated) {
    const Chair* other = partnerOf(chair);
    if (!other || idOf(chair) == idOf(first)) continue;
    // Both the candidate and its partner must keep clear of each column that holds a member of the
    // first couple. With the first couple in columns 0 and 2, a couple in columns 1 and 2 is
    // rejected and one in columns 3 and 4 is taken.
    const bool untouched = std::none_of(seated.begin(), seated.end(), [&](const Chair* c) {
      return idOf(c) == idOf(first) && (sameColumn(c, chair) || sameColumn(c, other));
    });
    if (untouched) {
      second = chair;
      break;
    }
  }
  origin->SetPosition(first->GetTransform().Position());
  // Must follow SetPosition: the target is expressed in the parent's local space, so it is right
  // only once the parent is on the first seat.
  targetTutorialTransformPos = origin->InverseTransformPoint(second->GetTransform().Position());
}

void TutorialManager::SetGuidePosition(engine::Vec3 position) {
  if (!firstTutorialTransform) return;
  firstTutorialTransform->SetLocalPosition(position);
  // A guide drawn on the UI takes the same offset on its canvas.
  if (auto* element = firstTutorialTransform->Object().GetComponent<engine::UiElement>())
    element->anchoredPosition = {position.x, position.y};
}

void TutorialManager::FirstRoundAction1() {
  StepAnalytics(1);
  // The first raise slides the guide to its second place, and the handler swap below makes the
  // second raise close the panel.
  StartRoutine(SlideRoutine());
  TutorialAction.Remove(this, &TutorialManager::FirstRoundAction1);
  TutorialAction.Add(this, &TutorialManager::FirstRoundAction2);
}

void TutorialManager::FirstRoundAction2() {
  StepAnalytics(2);
  HideActiveSection();
  TutorialAction.Remove(this, &TutorialManager::FirstRoundAction2);
}

void TutorialManager::MoveAction() {
  HideActiveSection();
  Show(missionSection, true);
  TutorialAction.Add(this, &TutorialManager::MissionAction);
}

void TutorialManager::MissionAction() {
  HideActiveSection();
  Show(missionSection, false);
  TutorialAction.Remove(this, &TutorialManager::MissionAction);
}

void TutorialManager::PowerUpActions() {
  InteractivityLockedByTutorial = false;
  // Both flags fall before the power-up is armed, so WaitingPowerUpLesson no longer reports this
  // lesson while PowerUp runs.
  _powerUpLessonWaits = false;
  HideActiveSection();
  if (const auto taught = TaughtBy(_activeTutorialType)) ArmTaughtPowerUp(*taught);
  // Removes this handler too, so the lesson's step runs once and a later raise does not arm the
  // power-up again.
  TutorialAction.Clear();
}

// The lesson ends with its power-up armed, ready for the tap it teaches, whatever the player had
// armed meanwhile: a press of the power-up would disarm it when it is armed already.
void TutorialManager::ArmTaughtPowerUp(PowerUpType taught) {
  if (!powerUpController) return;
  // PowerUp works as a toggle. With Shuffle armed and Seal taught, the first call disarms Shuffle
  // and the second arms Seal; with Seal armed already, no call is made.
  if (powerUpController->IsArmed()) {
    if (powerUpController->ActivePowerUpType() == taught) return;
    powerUpController->PowerUp(taught);  // disarms the other one
  }
  powerUpController->PowerUp(taught);
}

std::optional<PowerUpType> TutorialManager::WaitingPowerUpLesson() const noexcept {
  return _powerUpLessonWaits ? TaughtBy(_activeTutorialType) : std::nullopt;
}

engine::Routine TutorialManager::SlideRoutine() {
  // The slide starts from wherever the guide and the mask are when the routine begins, and both
  // are moved by the same t, so they arrive together.
  const engine::Vec3 guideStart = firstTutorialTransform ? firstTutorialTransform->LocalPosition() : engine::Vec3{};
  const engine::Vec2 maskStart =
      firstTutorialMaskTransform ? firstTutorialMaskTransform->anchoredPosition : engine::Vec2{};
  double passed = 0;
  while (passed < kSlideTime) {
    passed += Time().DeltaTime();
    // The last frame usually carries the elapsed time past kSlideTime; the clamp holds t at 1
    // then, so the guide stops on its target and does not overshoot.
    const float t = static_cast<float>(std::clamp(passed / kSlideTime, 0.0, 1.0));
    SetGuidePosition(guideStart + t * (targetTutorialTransformPos - guideStart));
    if (firstTutorialMaskTransform)
      firstTutorialMaskTransform->anchoredPosition = maskStart + t * (targetTutorialMaskTransformPos - maskStart);
    co_await engine::NextFrame();
  }
}

void TutorialManager::CloseFallInLoveSection() {
  // Hides the panel and no more: the clones and the recorded member data stay until StopTutorial.
  if (_activeTutorialType == TutorialType::FallInLove) HideActiveSection();
}

void TutorialManager::StopTutorial() {
  for (const engine::Ref<engine::SceneObject>& clone : _clones)
    if (engine::SceneObject* alive = clone.Get()) GetWorld().Destroy(*alive);
  _clones.clear();
  RoundMemberDataListForFallInLove.clear();
  SameMembersForFallInLove = false;
  TutorialAction.Clear();
  _powerUpLessonWaits = false;
  // Only what SetTutorial hid is shown again, so a group that is inactive for another reason is
  // not switched on. The flags are reset afterwards, so a second call shows nothing.
  if (powerUpCupidHided) ShowAll(powerUpCupid, true);
  if (powerUpSealHided) ShowAll(powerUpSeal, true);
  if (powerUpShuffleHided) ShowAll(powerUpShuffle, true);
  if (movesAndMissionsHided) ShowAll(movesAndMissions, true);
  powerUpCupidHided = powerUpShuffleHided = powerUpSealHided = movesAndMissionsHided = false;
  Show(powerUpSealLockObject, false);
  Show(powerUpShuffleLockObject, false);
  Show(powerUpCupidLockObject, false);
  if (!_activeSection) return;
  _activeSection->GetObject().SetActive(false);
  // MoveAction opens the mission section, and a lesson cut short may leave it open. The type is
  // read here, before the panel pointer is dropped.
  if (_activeSection->type == TutorialType::GoalsAndMissions) Show(missionSection, false);
  _activeSection = nullptr;
  _activeTutorialType = TutorialType::None;
}

}  // namespace Managers::Level::Tutorial
