#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Keys print in the order they were added.
using Json = nlohmann::ordered_json;

// The `state` line: one JSON object built from named sections. Each subsystem adds its own key
// with one `Add` call.
class StateReport {
 public:
  using Section = std::function<Json()>;

  void Add(std::string key, Section section) { _sections.emplace_back(std::move(key), std::move(section)); }
  [[nodiscard]] Json Build() const {
    Json state = Json::object();
    for (const auto& [key, section] : _sections) state[key] = section();
    return state;
  }

 private:
  std::vector<std::pair<std::string, Section>> _sections;  // printed in the order added
};

}  // namespace app
