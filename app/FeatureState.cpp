/*
 * Turns the live feature managers into JSON for the state report. Each function looks its manager
 * up afresh, answers null when there is none, and otherwise copies out what it finds. Members are
 * named by the id of the chair they belong to, with null for one that has no chair.
 */
#include "app/FeatureState.h"

#include "app/UiScriptCommands.h"
#include "gameplay/EnumNames.h"
#include "gameplay/board/Chair.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/PaperBagEventController.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/level/TutorialSectionController.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/SceneObject.h"

namespace app {

using Managers::PowerUp::PowerUpController;
using Managers::PowerUp::PowerUpType;

Json PowerUpsState() {
  const PowerUpController* powerUps = PowerUpController::Instance();
  if (!powerUps) return nullptr;
  Json state = Json::object();
  // The type is asked for only while something is armed; otherwise the entry is null, not a type
  // name.
  state["armed"] = powerUps->IsArmed() ? Json(Managers::EnumText(powerUps->ActivePowerUpType())) : Json(nullptr);
  state["cupidArrowCount"] = PowerUpController::Stock(PowerUpType::CupidArrow);
  state["shuffleCount"] = PowerUpController::Stock(PowerUpType::Shuffle);
  state["sealCount"] = PowerUpController::Stock(PowerUpType::Seal);
  Json cupids = Json::array();
  for (const Person::MemberController* cupid : powerUps->cupidList) {
    const Managers::Chair* chair = cupid ? cupid->ChairBelonging() : nullptr;
    // A missing or unseated cupid still takes its place as null, so the list keeps its length and
    // order.
    cupids.push_back(chair ? Json(chair->chairID) : Json(nullptr));
  }
  state["cupidList"] = std::move(cupids);
  return state;
}

Json EventState() {
  using Managers::LevelEvent::PaperBagEventController;
  const auto* events = Managers::LevelEvent::EventManager::Instance();
  const auto* running = events ? events->EventOnPlay() : nullptr;
  if (!running) return nullptr;
  const auto chairOf = [](const Person::MemberController* member) {
    const Managers::Chair* chair = member ? member->ChairBelonging() : nullptr;
    return chair ? Json(chair->chairID) : Json(nullptr);
  };
  Json state = Json::object();
  // The cast decides the kind: an event of any other class is reported as "Default", with a null
  // mode and two empty lists, so the keys are the same for both kinds.
  const auto* paperBag = dynamic_cast<const PaperBagEventController*>(running);
  state["kind"] = paperBag ? "PaperBag" : "Default";
  Json bagged = Json::array();
  Json lifted = Json::array();
  if (paperBag) {
    const auto mode = paperBag->MainMode();
    // Three answers: null while there is no mode, "Main" for true and "B" for false.
    state["mode"] = mode ? Json(*mode ? "Main" : "B") : Json(nullptr);
    for (const auto& entry : paperBag->eventMemberData) {
      // Only a bag that still exists and is itself switched on counts as worn.
      const engine::SceneObject* bag = entry.paperBag.Get();
      if (bag && bag->ActiveSelf()) bagged.push_back(chairOf(entry.memberController));
    }
    for (const auto* member : paperBag->LiftedMembers()) lifted.push_back(chairOf(member));
  } else {
    state["mode"] = nullptr;
  }
  state["bagged"] = std::move(bagged);
  state["lifted"] = std::move(lifted);
  return state;
}

Json TutorialState() {
  const auto* tutorial = Managers::Level::Tutorial::TutorialManager::Instance();
  if (!tutorial) return nullptr;
  const auto* panel = tutorial->ActiveSection();
  Json state = Json::object();
  state["type"] = Managers::EnumText(tutorial->RunningTutorial());
  // The type above stays in the report when no panel is shown; only this path becomes null.
  state["panel"] = panel && panel->GetObject().ActiveSelf() ? Json(UiPath(panel->GetObject())) : Json(nullptr);
  state["locked"] = tutorial->InteractivityLockedByTutorial;
  return state;
}

Json DebugState() {
  const auto* debug = Managers::DebugManager::Instance();
  if (!debug) return nullptr;
  Json state = Json::object();
  state["developer"] = debug->ActionsEnabled();
  state["IsMainPaperBagMode"] = debug->IsMainPaperBagMode;
  state["TwoTimesIce"] = debug->TwoTimesIce;
  state["FallInLovesCanMakeOthersToo"] = debug->FallInLovesCanMakeOthersToo;
  state["MultiFallInLoves"] = debug->MultiFallInLoves;
  state["UnlimitedHealth"] = debug->UnlimitedHealth;
  state["FastGame"] = debug->FastGame;
  state["touchIndicator"] = debug->TouchIndicatorOn();
  return state;
}

}  // namespace app
