/*
 * Hands out member controllers from the back of a list and takes them back reset and inactive. A
 * controller is in the list only while nobody uses it, which is what the duplicate check on return
 * protects.
 */
#include "gameplay/board/MemberControllerPool.h"

#include <algorithm>

#include "gameplay/members/MemberController.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Managers::Pools {

Person::MemberController* MemberControllerPool::PullLastFromPool() {
  if (pooledObjects.empty()) {
    engine::Log::Info("Yetersiz membercontroller");
    return nullptr;
  }
  Person::MemberController* controller = pooledObjects.back();
  pooledObjects.pop_back();
  controller->GetObject().SetActive(true);
  if (controller->animator) controller->animator->SetEnabled(true);
  return controller;
}

void MemberControllerPool::AddToPool(Person::MemberController* poolObj) {
  if (!poolObj) return;
  if (std::find(pooledObjects.begin(), pooledObjects.end(), poolObj) != pooledObjects.end()) {
    engine::Log::Warning("Member controller returned to the pool twice: " + poolObj->ToString());
    return;
  }
  // The animator is switched off here and on again in PullLastFromPool.
  if (poolObj->animator) poolObj->animator->SetEnabled(false);
  pooledObjects.push_back(poolObj);
  poolObj->GetTransform().SetParent(&GetTransform(), true);
  poolObj->Resetting();
  // Scale is set after the reparenting and the reset, so neither can leave the controller with
  // another one.
  poolObj->GetTransform().SetLocalScale({1, 1, 1});
  poolObj->GetObject().SetActive(false);
}

// Destroys only the controllers waiting here; those handed out are untouched.
void MemberControllerPool::ClearPool() {
  for (Person::MemberController* controller : pooledObjects) GetWorld().Destroy(controller->GetObject());
  pooledObjects.clear();
}

}  // namespace Managers::Pools
