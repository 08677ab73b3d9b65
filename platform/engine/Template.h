#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class SceneObject;

// A named recipe for a subtree of objects and components. Instantiating builds it under a fresh
// root object named after the template; the components get their creation hooks once the whole
// subtree exists.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  [[nodiscard]] const std::string& Name() const noexcept { return _name; }
  [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(_build); }
  void Build(SceneObject& root) const {
    if (_build) _build(root);
  }

 private:
  std::string _name;
  Builder _build;
};

}  // namespace engine
