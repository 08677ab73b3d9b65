#pragma once

#include <span>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A picture standing in the world, drawn facing the screen as world texts are: `sprite` names one
// of the pictures of SpritePictures.h, `size` is its width in metres (times the object's scale),
// tinted by `color`.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  std::string sprite;
  Color color{1, 1, 1, 1};
  float size = 1;

  // Every sprite renderer of every world, so a front end draws them without searching the scene.
  [[nodiscard]] static std::span<SpriteRenderer* const> All() noexcept;
};

}  // namespace engine
