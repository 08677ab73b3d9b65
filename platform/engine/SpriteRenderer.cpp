#include "platform/engine/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<SpriteRenderer*>& AllSprites() {
  static std::vector<SpriteRenderer*> all;
  return all;
}

}  // namespace

SpriteRenderer::SpriteRenderer() { AllSprites().push_back(this); }

SpriteRenderer::~SpriteRenderer() { std::erase(AllSprites(), this); }

std::span<SpriteRenderer* const> SpriteRenderer::All() noexcept { return AllSprites(); }

}  // namespace engine
