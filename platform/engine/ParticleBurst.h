#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A short-lived burst of particles at its object's position. It holds only what a front end needs
// to draw it (look, colour, count, age) and destroys its object when its life is over.
class ParticleBurst : public Component {
 public:
  std::string look;
  Color color;
  int count = 12;
  float lifetime = 0.6f;
  float spread = 0.6f;  // metres the particles travel
  std::uint32_t seed = 0;

  [[nodiscard]] float Age() const noexcept { return _age; }

 protected:
  void OnFrame() override;

 private:
  float _age = 0;
};

}  // namespace engine
