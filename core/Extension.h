#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/OptionData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

// A general helper library: random picks, vector and colour copies, angle conversions. Every
// draw comes from the stream the caller hands in.
class Extension {
 public:
  Extension() = delete;

  // -origin when `chance` is below a uniform draw in [0, 1], else origin.
  [[nodiscard]] static float MinusChance(engine::Random& random, float origin, float chance);

  // A weighted pick: a draw in [0, total], then the first entry whose running sum reaches it.
  // Entries of weight 0 are never picked while any weight is positive; with every weight 0 the
  // first entry comes back. An empty list gives A.
  [[nodiscard]] static Option GetValue(engine::Random& random, const std::vector<OptionData>& listOptionsData);

  // The same pick over key and weight pairs in the container's order. Throws when nothing can
  // be picked (an empty map).
  template <typename Map>
  [[nodiscard]] static auto GetValue(engine::Random& random, const Map& weights)
      -> std::decay_t<decltype(weights.begin()->first)> {
    float total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    const float draw = random.Range(0.0f, total);
    float running = 0;
    for (const auto& [key, weight] : weights) {
      if (weight <= 0 && total > 0) continue;
      running += weight;
      if (running >= draw) return key;
    }
    throw std::runtime_error("GetValue: no entry to pick");
  }

  [[nodiscard]] static engine::Color With(engine::Color origin, std::optional<float> r = {},
                                          std::optional<float> g = {}, std::optional<float> b = {},
                                          std::optional<float> a = {});
  [[nodiscard]] static engine::Vec3 With(engine::Vec3 origin, std::optional<float> x = {}, std::optional<float> y = {},
                                         std::optional<float> z = {});
  [[nodiscard]] static engine::Vec2 With(engine::Vec2 origin, std::optional<float> x = {}, std::optional<float> y = {});

  [[nodiscard]] static std::vector<engine::Transform*> GetChildren(const engine::Transform& parent);

  template <typename T>
  [[nodiscard]] static bool IsEmpty(const std::vector<T>* origin) noexcept {
    return origin == nullptr || origin->empty();
  }
  template <typename Map>
  requires requires(const Map& map) { map.begin()->second; }
  [[nodiscard]] static bool IsEmpty(const Map& origin) noexcept { return origin.empty(); }

  // A uniformly chosen element. Throws on an empty list instead of reading past it.
  template <typename T>
  [[nodiscard]] static T& GetRandom(engine::Random& random, std::vector<T>& origin) {
    return origin.at(RandomIndex(random, origin.size()));
  }
  template <typename T>
  [[nodiscard]] static const T& GetRandom(engine::Random& random, const std::vector<T>& origin) {
    return origin.at(RandomIndex(random, origin.size()));
  }
  // Removes and returns a uniformly chosen element. Throws on an empty list.
  template <typename T>
  static T Pop(engine::Random& random, std::vector<T>& origin) {
    if (origin.empty()) throw std::out_of_range("Pop from an empty list");
    const std::size_t index = RandomIndex(random, origin.size());
    T value = std::move(origin[index]);
    origin.erase(origin.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
  }

  [[nodiscard]] static bool ToBool(int origin) noexcept { return origin > 0; }
  [[nodiscard]] static int ToInt(bool origin) noexcept { return origin ? 1 : 0; }
  [[nodiscard]] static float ToPercent(float origin, float percent) noexcept { return origin * percent / 100.0f; }
  [[nodiscard]] static float ToRadian(float origin) noexcept { return origin / engine::kRadToDeg; }
  [[nodiscard]] static float ToDegree(float origin) noexcept { return origin * engine::kRadToDeg; }

  // The unit vector at `degree`, where 0 points along +y and angles grow clockwise.
  [[nodiscard]] static engine::Vec2 GetPoint(float degree);
  // The inverse of GetPoint for a unit vector; the result lies in (90, 450].
  [[nodiscard]] static float GetDegree(engine::Vec2 coordinate);

  // Draws integers in [min, max) until one is not excluded. Throws when every value is
  // excluded (or the range is empty), where drawing would never end.
  [[nodiscard]] static int ExceptRange(engine::Random& random, int origin, int min, int max,
                                       const std::vector<int>& listExcept);

  // The length of the last clip whose name equals or contains `clipName`; 0 when none does.
  [[nodiscard]] static float GetAnimationClipLength(const engine::Animator& origin, const std::string& clipName);

 private:
  static std::size_t RandomIndex(engine::Random& random, std::size_t count);
};
