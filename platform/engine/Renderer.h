#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A material: a colour and named float properties a front end's shader may read.
struct Material {
  std::string name;
  Color color;
  std::unordered_map<std::string, float> floats;

  void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
  [[nodiscard]] float GetFloat(std::string_view property, float fallback = 0) const {
    const auto found = floats.find(std::string(property));
    return found == floats.end() ? fallback : found->second;
  }
};

// The primitive shapes a front end knows how to draw.
enum class MeshShape { None, Cube, Sphere, Capsule, Cylinder, Quad };

// Draws a mesh with a material. The material is shared between renderers until it is changed
// through `GetMaterial`, which gives this renderer its own copy first. An animator that tints the
// material may hold its values back until someone looks: either way of reaching the material
// writes them first.
class Renderer : public Component {
 public:
  MeshShape mesh = MeshShape::Cube;

  void SetSharedMaterial(std::shared_ptr<Material> material);
  [[nodiscard]] const Material* SharedMaterial() const noexcept;
  // This renderer's own material, copied from the shared one on first use.
  [[nodiscard]] Material& GetMaterial();

 private:
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

// A text drawn in the world (the monitor's counters, flying numbers).
class TextMesh : public Component {
 public:
  std::string text;
  Color color;
  float size = 1;
};

// While active and enabled, every renderer under `root` (the root's own included) is drawn over
// the rest of the scene, so nothing in front hides it: a picked seat and its member in a back
// row. Those renderers still hide each other as usual.
class DrawOnTop : public Component {
 public:
  Transform* root = nullptr;
};

// The scene's directional light; it shines along its object's forward axis.
class Light : public Component {
 public:
  Color color;
  float intensity = 1;
};

// The camera the front end draws from: its object's transform gives the view.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  float fieldOfView = 60;  // vertical, in degrees
  float nearPlane = 0.1f;
  float farPlane = 200;
  Color background{0.1f, 0.1f, 0.15f, 1};
  // The pixels the front end draws this view into; the front end keeps it current (with no
  // window, a phone's portrait screen).
  Vec2 screenSize{1080, 1920};

  // Where a world point shows: pixels from the top left in x and y, the depth along the view in
  // z; nothing when the point is not in front of the camera.
  [[nodiscard]] std::optional<Vec3> WorldToScreenPoint(Vec3 world) const;

  // The first camera on an active object, in the order World::FindFirst searches. Every camera
  // is on a short list of its own, so the search goes over that list and not the whole scene.
  [[nodiscard]] static Camera* Main();
};

}  // namespace engine
