#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class SceneObject;
class UiCanvas;
class UiElement;

// Keeps a UI element of its object over a point of the world, as the main camera sees it: a
// caption that belongs to something in the scene (the goals over their slots on the monitor).
// It follows after every frame's movement; while the point is hidden or behind the camera the
// element stays where it was.
class UiWorldAnchor : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 offset{0, 0, 0};  // in the target's own axes

  // Moves the element now; false when nothing could be placed.
  bool Follow();

 protected:
  void OnLateFrame() override { static_cast<void>(Follow()); }

 private:
  std::uint64_t _foundAt = 0;  // the scene version the element and canvas were found at
  UiElement* _element = nullptr;
  const UiCanvas* _canvas = nullptr;
};

}  // namespace engine
