#include "platform/engine/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Every sprite alive, in any world. Never destroyed, so a world that outlives the statics (one
// held in a static of its own) still finds it when its sprites go.
std::vector<SpriteRenderer*>& AllSprites() {
  static auto* all = new std::vector<SpriteRenderer*>();
  return *all;
}

}  // namespace

SpriteRenderer::SpriteRenderer() { AllSprites().push_back(this); }

SpriteRenderer::~SpriteRenderer() { std::erase(AllSprites(), this); }

std::span<SpriteRenderer* const> SpriteRenderer::All() noexcept { return AllSprites(); }

}  // namespace engine
