#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Managers {

// An older menu switch kept beside the loaders: it shows or hides one menu object. Nothing in
// the game calls it; a scene may bind its operations to buttons.
class UIManager : public engine::Component {
 public:
  engine::Transform* mainMenu = nullptr;  // editor

  [[nodiscard]] static UIManager* Instance() noexcept { return _instance.Get(); }

  void MainMenuActivation(bool activeType);
  void StartButtonPressed() { MainMenuActivation(false); }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<UIManager> _instance;
};

}  // namespace Managers
