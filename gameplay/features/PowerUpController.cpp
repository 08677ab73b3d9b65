/*
 * Runs the three power-ups from button press to board effect. A press reaches PowerUp, which arms
 * one by subscribing its handler to a chair click event; a later click on that event makes the
 * handler spend one from the stock and act, at once for the shuffle and through a timed routine
 * for the cupid arrow and the seal. _powerUpIsLocked and _activePowerUpType hold what is armed, so
 * a press in the meantime cancels it at no cost. SetPowerUps readies the state for a round, and
 * ResetPowerUps drops the subscriptions and hints.
 */
#include "gameplay/features/PowerUpController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/ManagersExtension.h"
#include "core/save/DataManager.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/RoundData.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "screens/CanvasManager.h"
#include "screens/InGameCanvasController.h"
#include "screens/SFXManager.h"

namespace Managers::PowerUp {

using Person::MemberController;
using Person::MemberStat;
using Person::MemberType;
using Sound::SfxClip;
using Sound::SFXManager;

namespace {

// Points into the user data itself, so Spend writes through the same pointer that Stock reads.
// Null while there is no data manager or no user data, and both callers check for that.
int* StockOf(PowerUpType type) {
  auto* data = Data::DataManager::Instance();
  if (!data || !data->UserData()) return nullptr;
  auto& stock = data->UserData()->UserPowerUpData();
  switch (type) {
    case PowerUpType::CupidArrow:
      return &stock.cupidArrowCount;
    case PowerUpType::Shuffle:
      return &stock.shuffleCount;
    case PowerUpType::Seal:
      return &stock.sealCount;
  }
  throw std::out_of_range("powerUpOnTile");
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The screen point (pixels from the top left) where the camera sees `world`; the middle of the
// screen when the point is behind the camera.
engine::Vec3 ScreenPoint(const engine::Camera* cam, engine::Vec3 world) {
  if (!cam) return {540, 960, 0};
  if (const auto point = cam->WorldToScreenPoint(world)) return *point;
  return {cam->screenSize.x / 2, cam->screenSize.y / 2, 0};
}

}  // namespace

// Without user data the stock reads as 0, which makes UpdateTile draw the button as empty.
int PowerUpController::Stock(PowerUpType type) {
  const int* stock = StockOf(type);
  return stock ? *stock : 0;
}

// The position in powerUpButtons, which must therefore be filled in the order shuffle, cupid
// arrow, seal; otherwise SetPowerUpSizes enlarges the wrong button.
int PowerUpController::ButtonIndex(PowerUpType type) {
  switch (type) {
    case PowerUpType::Shuffle:
      return 0;
    case PowerUpType::CupidArrow:
      return 1;
    case PowerUpType::Seal:
      return 2;
  }
  throw std::out_of_range("powerUpType");
}

// Stops at 0: a stock of 3 becomes 2, a stock of 0 stays 0. PowerUp itself doesn't look at the
// stock; the button's IsActive keeps an empty one from being pressed.
void PowerUpController::Spend(PowerUpType type) {
  if (int* stock = StockOf(type)) *stock = std::max(0, *stock - 1);
}

bool PowerUpController::RoundRunning() const {
  return roundController && roundController->RoundInPlay() && !roundController->IsRoundCompleted();
}

// With no round in play everything counts as hidden, so PowerUp arms nothing between rounds.
bool PowerUpController::IsHidden(PowerUpType type) const {
  const Level::RoundData* round = roundController ? roundController->RoundInPlay() : nullptr;
  if (!round) return true;
  switch (type) {
    case PowerUpType::CupidArrow:
      return round->hidePowerUpCupid;
    case PowerUpType::Shuffle:
      return round->hidePowerUpShuffle;
    case PowerUpType::Seal:
      return round->hidePowerUpSeal;
  }
  return true;
}

void PowerUpController::ShowHint(PowerUpType type, bool shown) {
  switch (type) {
    case PowerUpType::CupidArrow:
      Show(cupidUI, shown);
      break;
    case PowerUpType::Shuffle:
      Show(shuffleUI, shown);
      break;
    case PowerUpType::Seal:
      Show(sealUI, shown);
      break;
  }
}

void PowerUpController::PowerUp(PowerUpType powerUpType) {
  // Any press while one is armed only cancels, whichever button it came from, so the switch goes
  // by _activePowerUpType and not by the argument. With the seal armed, a press on shuffle disarms
  // the seal, and shuffle needs a second press. Nothing is spent, since the stock is charged in
  // the click handlers.
  if (_powerUpIsLocked) {
    _powerUpIsLocked = false;
    switch (_activePowerUpType) {
      case PowerUpType::Seal:
        UnTouchableChairClick.Remove(this, &PowerUpController::Sealing);
        break;
      case PowerUpType::Shuffle:
        ChairClick.Remove(this, &PowerUpController::Shuffling);
        break;
      case PowerUpType::CupidArrow:
        ChairClick.Remove(this, &PowerUpController::CupidArrow);
        break;
    }
    SFXManager::PlayIfPresent(SfxClip::ClickButton, 1);
    ShowHint(_activePowerUpType, false);
    ResetPowerUpSizes();
    return;
  }
  // Tested after the cancel branch, so an armed power-up can be put away even if the round hides
  // it.
  if (IsHidden(powerUpType)) return;
  switch (powerUpType) {
    case PowerUpType::Seal:
      // The seal listens to a different event from the other two. The cancel branch above and
      // Sealing must remove it from this same event.
      UnTouchableChairClick.Add(this, &PowerUpController::Sealing);
      SFXManager::PlayIfPresent(SfxClip::ClickSeal, 1);
      break;
    case PowerUpType::Shuffle:
      ChairClick.Add(this, &PowerUpController::Shuffling);
      SFXManager::PlayIfPresent(SfxClip::ClickShuffle, 1);
      break;
    case PowerUpType::CupidArrow:
      ChairClick.Add(this, &PowerUpController::CupidArrow);
      SFXManager::PlayIfPresent(SfxClip::ClickCupid, 1);
      break;
    default:
      throw std::out_of_range("powerUpType");
  }
  // Recorded together with the lock below: cancelling and UpdatePowerUps trust this value whenever
  // _powerUpIsLocked is true.
  _activePowerUpType = powerUpType;
  ShowHint(powerUpType, true);
  SetPowerUpSizes(ButtonIndex(powerUpType));
  _powerUpIsLocked = true;
}

void PowerUpController::SetPowerUps() {
  // Cleared before UpdatePowerUps, which would otherwise keep the last armed button enlarged.
  // ResetPowerUps leaves the flag as it is.
  _powerUpIsLocked = false;
  CupidsMatched.Remove(this, &PowerUpController::OnCupidMatching);  // one subscription per round
  CupidsMatched.Add(this, &PowerUpController::OnCupidMatching);
  UpdatePowerUps();
}

void PowerUpController::ResetPowerUps() {
  cupidList.clear();
  CupidsMatched.Remove(this, &PowerUpController::OnCupidMatching);
  // Clear names no target, so it empties both click events of all handlers, while OnDestroy takes
  // off just this object's.
  UnTouchableChairClick.Clear();
  ChairClick.Clear();
  Show(sealUI, false);
  Show(shuffleUI, false);
  Show(cupidUI, false);
}

void PowerUpController::OnDestroy() {
  ChairClick.RemoveTarget(this);
  UnTouchableChairClick.RemoveTarget(this);
  CupidsMatched.RemoveTarget(this);
}

void PowerUpController::UpdatePowerUps() {
  for (PowerUpButton* button : powerUpButtons)
    if (button) button->UpdateTile();
  // A refresh while one is armed (a gift of stock) keeps it looking armed.
  if (_powerUpIsLocked) SetPowerUpSizes(ButtonIndex(_activePowerUpType));
  else ResetPowerUpSizes();
}

void PowerUpController::SetPowerUpSizes(int index) {
  // Null entries are skipped but keep their place, so the index still matches ButtonIndex.
  for (std::size_t i = 0; i < powerUpButtons.size(); ++i)
    if (powerUpButtons[i]) powerUpButtons[i]->SetButtonSize(static_cast<int>(i) == index ? kArmedScale : kOtherScale);
}

void PowerUpController::ResetPowerUpSizes() {
  for (PowerUpButton* button : powerUpButtons)
    if (button) button->SetButtonSize(kRestScale);
}

// ---- Shuffle --------------------------------------------------------------------------------

void PowerUpController::Shuffling(Chair*) {
  // The clicked chair doesn't matter: a click on any chair that raises ChairClick sets off the
  // shuffle of the whole board.
  SFXManager::PlayIfPresent(SfxClip::PowerUpShuffle, 1);
  ChairClick.Remove(this, &PowerUpController::Shuffling);
  _powerUpIsLocked = false;
  Spend(PowerUpType::Shuffle);
  std::vector<Chair*> chairs;
  if (const ChairManager* manager = ChairManager::Instance())
    for (Chair* chair : manager->FullChairs) {
      // A chair takes part if it is occupied, its own lists allow the member's stat and type, and
      // the member isn't selected. The chairs are gathered first, so no swap runs while FullChairs
      // is being walked.
      const MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
      if (member && Contains(chair->canBeShuffleMemberStats, member->Stat()) &&
          Contains(chair->canBeShuffleMemberTypes, member->GetMemberType()) && !member->IsSelected())
        chairs.push_back(chair);
    }
  // Random order, then neighbours in the list trade places: with 5 chairs, 0 swaps with 1 and 2
  // with 3, and the last stays put. Writing i + 1 < size keeps an empty list from wrapping the
  // unsigned size below zero.
  Extension::Shuffle(PlayRandom(), chairs);
  for (std::size_t i = 0; i + 1 < chairs.size(); i += 2) chairs[i]->SwapCharactersBetweenChairs(*chairs[i + 1]);
  Show(shuffleUI, false);
  UpdatePowerUps();
}

// ---- Cupid Arrow ----------------------------------------------------------------------------

void PowerUpController::CupidArrow(Chair* thisChair) {
  SFXManager::PlayIfPresent(SfxClip::PowerUpCupid, 1);
  std::vector<engine::Ref<Chair>> targets;
  if (thisChair) {
    for (Chair* neighbour : thisChair->GetAllNeighbours()) targets.emplace_back(neighbour);
    targets.emplace_back(thisChair);
  }
  StartRoutine(CupidRoutine(std::move(targets)));
  // The flag and the stock must change before UpdatePowerUps, which reads both to choose the
  // button's size and number.
  ChairClick.Remove(this, &PowerUpController::CupidArrow);
  _powerUpIsLocked = false;
  Spend(PowerUpType::CupidArrow);
  UpdatePowerUps();
  Show(cupidUI, false);
}

// The targets come by value because the routine outlives CupidArrow and its local vector. They are
// Refs since a chair may go during the wait.
engine::Routine PowerUpController::CupidRoutine(std::vector<engine::Ref<Chair>> targets) {
  Show(cupidParticleObject, true);
  co_await engine::WaitSeconds(1.0);
  for (const engine::Ref<Chair>& target : targets) {
    Chair* chair = target.Get();
    // Members are looked up after the wait, so whoever sits there now is changed, not whoever sat
    // there at the tap.
    MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
    // Skipping a member that is already a cupid also keeps it from entering cupidList twice.
    if (!member || member->Stat() == MemberStat::Cupid) continue;
    if (member->GetMemberType() != MemberType::Default) continue;
    member->SetMemberStat(MemberStat::Cupid);
    // A member the change left otherwise (ice that needs a second hit) is no cupid to count.
    if (member->Stat() == MemberStat::Cupid) cupidList.push_back(member);
  }
  co_await engine::WaitSeconds(1.0);
  Show(cupidParticleObject, false);
}

// Keeps a cupid from being left without a partner. With 3 listed, a match leaves 1, which turns
// back to Default; with 4, the remaining 2 stay cupids.
void PowerUpController::OnCupidMatching(MemberController* member1, MemberController* member2) {
  if (cupidList.empty()) return;
  std::erase(cupidList, member1);
  std::erase(cupidList, member2);
  // Entries that stopped being cupids on the board (matched, gone, or changed since) count for
  // nothing, so a lone real cupid still reverts.
  std::erase_if(cupidList, [](const MemberController* member) {
    return !member || member->Stat() != MemberStat::Cupid || member->AlreadyMatched() || !member->ChairBelonging();
  });
  if (cupidList.size() > 1) return;
  for (MemberController* cupid : cupidList) cupid->SetMemberStat(MemberStat::Default);
  cupidList.clear();
}

// ---- Seal -----------------------------------------------------------------------------------

PowerUpController::SealAction PowerUpController::ChooseSealAction(const Chair& chair) const {
  // The order decides what one seal does: honey on the chair goes before its member, and ice
  // before the member's type. A frozen member on a honey chair thus needs two seals. SealRoutine
  // asks again after the swing, so this must not change anything.
  if (chair.GetChairType() == ChairType::Honey) return SealAction::ClearHoney;
  const MemberController* member = chair.memberControllerOnTile;
  if (!member) return SealAction::None;
  if (member->Stat() == MemberStat::Frozen) return SealAction::Thaw;
  if (Contains(canBeUsedForSealMemberType, member->GetMemberType())) return SealAction::Break;
  return SealAction::None;
}

void PowerUpController::Sealing(Chair* thisChair) {
  if (!thisChair) return;
  const SealAction action = ChooseSealAction(*thisChair);
  if (action == SealAction::None) {
    // Nothing to strike: the tap is an ordinary tap on an obstacle, and the seal stays armed.
    SFXManager::PlayIfPresent(SfxClip::ClickObstacle, 1);
    const MemberController* member = thisChair->memberControllerOnTile;
    SFXManager::PlayIfPresent(member && member->Stat() == MemberStat::Frozen ? SfxClip::SelectSnow : SfxClip::Blob, 1);
    return;
  }
  SFXManager::PlayIfPresent(SfxClip::PowerUpSeal, 1);
  // Paid at the tap, but the button keeps its old number and size until SealRoutine ends with
  // UpdatePowerUps.
  Spend(PowerUpType::Seal);
  UnTouchableChairClick.Remove(this, &PowerUpController::Sealing);
  _powerUpIsLocked = false;
  StartRoutine(SealRoutine(engine::Ref<Chair>(thisChair),
                           engine::Ref<MemberController>(thisChair->memberControllerOnTile), action));
}

engine::Routine PowerUpController::SealRoutine(engine::Ref<Chair> chair, engine::Ref<MemberController> member,
                                               SealAction action) {
  Show(sealUI, false);
  if (Chair* target = chair.Get())
    if (auto* inGame = Canvases::CanvasManager::InGame())
      inGame->InstantiateHammer(ScreenPoint(cam, target->GetTransform().Position()));
  co_await engine::WaitSeconds(0.5);
  // The board may have moved on during the swing: strike only what was aimed at.
  Chair* target = chair.Get();
  MemberController* aimed = member.Get();
  // Both being null is a valid match, as for an empty honey chair. Thaw and Break may use aimed
  // without a null check, because ChooseSealAction returns them only for an occupied chair and its
  // member has just been found equal to aimed.
  const bool unchanged = target && RoundRunning() && target->memberControllerOnTile == aimed &&
                         (!aimed || !aimed->AlreadyMatched()) && ChooseSealAction(*target) == action;
  if (unchanged) {
    switch (action) {
      case SealAction::ClearHoney:
        target->SetChairType(ChairType::Default);
        break;
      case SealAction::Thaw:
        aimed->SetMemberStat(MemberStat::Default);
        break;
      case SealAction::Break: {
        {
          // The inner block holds the lock across the awaited matching and releases it before
          // MemberFilling starts.
          const Level::InputLock lock(Level::LevelManager::kSealToken);
          co_await aimed->NeighbourMatching(Person::MemberColor::Colorless, true);
        }
        if (roundController) roundController->MemberFilling();
        break;
      }
      case SealAction::None:
        break;
    }
  }
  // Runs even when nothing was struck, since the stock was already charged. If another power-up
  // was armed during the swing, its button stays enlarged.
  UpdatePowerUps();
}

}  // namespace Managers::PowerUp
