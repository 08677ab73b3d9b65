/*
 * Switches the assigned menu object on or off; without one, nothing happens.
 */
#include "screens/boot/UIManager.h"

#include "platform/engine/SceneObject.h"

namespace Managers {

void UIManager::MainMenuActivation(bool activeType) {
  if (mainMenu) mainMenu->Object().SetActive(activeType);
}

}  // namespace Managers
