#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace engine {
class Renderer;
}

namespace app {

class DevStadium;

// A developer-scene audience member: a coloured capsule that can be tapped. It stands in for the
// game's members until they exist.
class DevMember : public engine::Component, public engine::PointerHandler {
 public:
  int coupleId = 0;
  DevStadium* stadium = nullptr;      // the scene's root, which outlives its members
  engine::Renderer* body = nullptr;   // on this object

  [[nodiscard]] bool Selected() const noexcept { return _selected; }
  void SetSelected(bool selected);
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  bool _selected = false;
};

}  // namespace app
