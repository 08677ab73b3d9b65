#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

// The scene-singleton base: the first component of T created registers itself; a later read
// with none registered (or the registered one destroyed) looks for the first active T in the
// running world's loaded scenes. It never removes duplicates and keeps nothing across scene loads.
template <typename T>
class GenericSingleton : public engine::Component {
 public:
  [[nodiscard]] static T* Instance() {
    if (T* registered = _instance.Get()) return registered;
    engine::World* world = engine::World::Current();
    T* found = world ? world->FindFirst<T>() : nullptr;
    if (found) _instance = found;
    return found;
  }

 protected:
  void OnCreate() override {
    if (!_instance.Get()) _instance = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> _instance;
};
