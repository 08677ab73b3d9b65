/*
 * Plays levels by polling the game's managers and tapping chairs through the pointer handlers,
 * with frames run on the script host in between. PlayLevel drives the loop: it looks for the end
 * screen, checks that input is taken, picks a pair of chairs, taps both and lets the game advance.
 * The managers are fetched anew at each look and may be absent, which counts as not ready.
 * PressPlay comes before PlayLevel, and PressEndLevelButton and WaitForStageScreen lead back to
 * the next PressPlay.
 */
#include "tools/player/CouplePlayer.h"

#include <map>
#include <vector>

#include "app/Game.h"
#include "core/lives/MyHeartManager.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasManager.h"
#include "screens/StageCanvas.h"

namespace player {
namespace {

using Person::MemberController;
using Person::MemberStat;
using Person::MemberType;

// Frame budgets are spent in steps of this size, so a budget of 12 runs 15 frames.
constexpr int kPollFrames = 5;  // a player's reaction: the board is looked at every few frames

// An empty chair gives a null member, which is not tappable.
bool Tappable(const MemberController* member) {
  return member && member->GetMemberType() == MemberType::Default && member->Stat() != MemberStat::Frozen;
}

bool EndLevelOpen() {
  const auto* canvases = Managers::Canvases::CanvasManager::Instance();
  return canvases && canvases->IsCanvasActive(Managers::Canvases::CanvasType::EndLevel);
}

}  // namespace

// True means the button was pressed, not that the level has started; PlayLevel waits for input by
// itself.
bool CouplePlayer::PressPlay() {
  auto* canvases = Managers::Canvases::CanvasManager::Instance();
  auto* stage = canvases ? canvases->stageCanvasController : nullptr;
  const auto* hearts = Managers::Data::MyHeartManager::Instance();
  if (!stage || !stage->IsEnabled || !hearts || !hearts->HasHeart()) return false;
  stage->PlayButtonPress();
  return true;
}

// A missing tutorial manager counts as no lock, while a missing level manager means there is
// nothing to tap.
bool CouplePlayer::TakesInput() const {
  const auto* level = Managers::Level::LevelManager::Instance();
  if (!level || !level->InLevel() || level->IsInteractivityLocked()) return false;
  const auto* tutorial = Managers::Level::Tutorial::TutorialManager::Instance();
  return !(tutorial && tutorial->InteractivityLockedByTutorial);
}

// Two tappable members of one couple, the couple of the lowest id first.
std::optional<std::pair<int, int>> CouplePlayer::FindCouple() const {
  const auto* chairs = Managers::ChairManager::Instance();
  if (!chairs) return std::nullopt;
  // The ordered map makes the choice repeatable: ids are visited in rising order and chairs keep
  // their order in FullChairs. With id 3 on chair 4 and id 5 on chairs 1, 7 and 9, the pair is 1
  // and 7.
  std::map<int, std::vector<int>> seats;
  for (const Managers::Chair* chair : chairs->FullChairs)
    if (Tappable(chair->memberControllerOnTile)) seats[chair->memberControllerOnTile->ID()].push_back(chair->chairID);
  std::optional<std::pair<int, int>> any;
  for (const auto& [id, list] : seats)
    if (list.size() >= 2 && !any) any = std::make_pair(list[0], list[1]);
  return any;
}

// Comparing with the first tappable member is enough: if no other id differs from it, they are all
// the same and no mismatch exists. Ids 2, 2, 5 give the first and third chairs.
std::optional<std::pair<int, int>> CouplePlayer::FindMismatch() const {
  const auto* chairs = Managers::ChairManager::Instance();
  if (!chairs) return std::nullopt;
  const MemberController* first = nullptr;
  int firstChair = -1;
  for (const Managers::Chair* chair : chairs->FullChairs) {
    const MemberController* member = chair->memberControllerOnTile;
    if (!Tappable(member)) continue;
    if (!first) {
      first = member;
      firstChair = chair->chairID;
    } else if (member->ID() != first->ID()) {
      return std::make_pair(firstChair, chair->chairID);
    }
  }
  return std::nullopt;
}

// Uses the chair's id as its index in FullChairs, so the two must stay in step. An id out of range
// is ignored.
void CouplePlayer::Tap(int chairID) {
  const auto* chairs = Managers::ChairManager::Instance();
  if (!chairs || chairID < 0 || chairID >= static_cast<int>(chairs->FullChairs.size())) return;
  engine::PointerHandlers::Tap(chairs->FullChairs[static_cast<std::size_t>(chairID)]->GetObject());
}

LevelOutcome CouplePlayer::PlayLevel(bool toLose, int maxFrames) {
  LevelOutcome outcome;
  int idleFrames = 0;
  // Taps that spend no move and score nothing: the board wants something this player cannot do.
  int fruitlessTaps = 0;
  int lastMoves = -1;
  while (outcome.frames < maxFrames) {
    if (EndLevelOpen()) {
      const auto* level = Managers::Level::LevelManager::Instance();
      // The end screen opens in both cases; a level still in play behind it means more moves are
      // on offer.
      outcome.end = level && level->InLevel() ? LevelEnd::OutOfMoves : LevelEnd::Won;
      return outcome;
    }
    if (TakesInput()) {
      // With no couple on the board a player still has to move: a mismatch spends the move.
      auto pair = toLose ? FindMismatch() : FindCouple();
      // When asked to lose there is no fallback to a couple, so a board without a mismatch counts
      // as idle.
      if (!pair && !toLose) pair = FindMismatch();
      const auto* level = Managers::Level::LevelManager::Instance();
      const int moves = level ? level->MoveCounter() : 0;
      // Progress is judged by the move counter alone. Each pair adds two taps, so after 20 pairs
      // with the counter unchanged the next look gives up.
      fruitlessTaps = moves == lastMoves ? fruitlessTaps : 0;
      lastMoves = moves;
      if (pair && fruitlessTaps >= 40) {
        outcome.end = LevelEnd::Stuck;
        return outcome;
      }
      if (pair) {
        Tap(pair->first);
        Tap(pair->second);
        outcome.taps += 2;
        fruitlessTaps += 2;
        // Idle time grows only while input is taken and no pair is found; locked frames don't
        // count. At 5 frames a look, the 121st such look in a row passes 600 and ends as Stuck.
        idleFrames = 0;
      } else if ((idleFrames += kPollFrames) > 600) {
        outcome.end = LevelEnd::Stuck;
        return outcome;
      }
    }
    _host.RunFrames(kPollFrames);
    outcome.frames += kPollFrames;
  }
  // The budget ran out, and the outcome still holds its initial TimedOut.
  return outcome;
}

bool CouplePlayer::PressEndLevelButton(const std::string& button) {
  engine::SceneObject* object = _host.GetGame().World().FindByPath("Canvas/EndLevel/" + button);
  auto* pressable = object ? object->GetComponent<engine::UiButton>() : nullptr;
  return pressable && pressable->Click();
}

bool CouplePlayer::WaitForStageScreen(int maxFrames) {
  for (int frames = 0; frames < maxFrames; frames += kPollFrames) {
    const auto* canvases = Managers::Canvases::CanvasManager::Instance();
    const auto* stage = canvases ? canvases->stageCanvasController : nullptr;
    // Checked before any frame runs, so a screen that is already open costs none. The end screen
    // must be gone as well, since the stage canvas being enabled is not enough.
    if (stage && stage->IsEnabled && !EndLevelOpen()) return true;
    _host.RunFrames(kPollFrames);
  }
  return false;
}

}  // namespace player
