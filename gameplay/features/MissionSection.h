#pragma once

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SpriteRenderer.h"

namespace Managers::Mission {

// One goal slot of the playing field: the goal's icon, the count still needed, and a tick.
class MissionSection : public engine::Component {
 public:
  engine::SpriteRenderer* missionImage = nullptr;  // the icon, in the colour the catalogue gives its sprite
  engine::TextMesh* missionText = nullptr;
  engine::SceneObject* completeIndicatorObject = nullptr;
  engine::Animator* goalAnimator = nullptr;

  static const int Complete;
  static const int Deceased;

  // With no sprite, hides the icon, the text and the tick; otherwise shows icon and text.
  void SetMissionToSection(const std::string& newImage, const std::string& newText);
  void UpdateSection(const std::string& newText);
  void Completing();

  [[nodiscard]] const std::string& Sprite() const noexcept { return _sprite; }
  [[nodiscard]] std::string Text() const { return missionText ? missionText->text : std::string(); }

 private:
  std::string _sprite;
};

}  // namespace Managers::Mission
