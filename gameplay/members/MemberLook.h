#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace Person {

// The small differences between members built from one template: a hair style or hat, a skin
// tone and a size. They never touch the body's colour, so a member's couple reads the same on
// every variant. A copy of a model (the kiss monitor's) takes the original's variant.
class MemberLook : public engine::Component {
 public:
  std::vector<engine::SceneObject*> hairStyles;  // one is shown
  std::vector<engine::Renderer*> skin;           // the parts that show skin
  std::vector<std::shared_ptr<engine::Material>> skinTones;
  std::vector<engine::Renderer*> hair;  // the parts that show hair
  std::vector<std::shared_ptr<engine::Material>> hairTones;
  engine::Transform* rig = nullptr;  // the model's pivot, scaled by the size
  std::vector<float> sizes;

  // Shows variant `variant`; any value is valid, the choices wrap around.
  void Apply(std::uint32_t variant);
  [[nodiscard]] std::uint32_t Variant() const noexcept { return _variant; }

 private:
  std::uint32_t _variant = 0;
};

}  // namespace Person
