#include "app/FeatureState.h"

#include "gameplay/EnumNames.h"
#include "gameplay/board/Chair.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/members/MemberController.h"

namespace app {

using Managers::PowerUp::PowerUpController;
using Managers::PowerUp::PowerUpType;

Json PowerUpsState() {
  const PowerUpController* powerUps = PowerUpController::Instance();
  if (!powerUps) return nullptr;
  Json state = Json::object();
  state["armed"] = powerUps->IsArmed() ? Json(Managers::EnumText(powerUps->ActivePowerUpType())) : Json(nullptr);
  state["cupidArrowCount"] = PowerUpController::Stock(PowerUpType::CupidArrow);
  state["shuffleCount"] = PowerUpController::Stock(PowerUpType::Shuffle);
  state["sealCount"] = PowerUpController::Stock(PowerUpType::Seal);
  Json cupids = Json::array();
  for (const Person::MemberController* cupid : powerUps->cupidList) {
    const Managers::Chair* chair = cupid ? cupid->ChairBelonging() : nullptr;
    cupids.push_back(chair ? Json(chair->chairID) : Json(nullptr));
  }
  state["cupidList"] = std::move(cupids);
  return state;
}

}  // namespace app
