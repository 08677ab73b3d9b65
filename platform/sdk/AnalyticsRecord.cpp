/*
 * Turns event parameters into tagged JSON, and keeps reports in a vector, oldest first, which
 * Write trims at the front and Take empties.
 */
#include "platform/sdk/AnalyticsRecord.h"

#include <type_traits>

namespace sdk {

nlohmann::ordered_json ParamsJson(const std::vector<AnalyticsParam>& params) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AnalyticsParam& param : params) {
    nlohmann::ordered_json entry = {{"n", param.name}};
    std::visit(
        [&entry](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // The tag keeps number types apart: a whole 3 gets "i", a double 3.0 gets "d".
          if constexpr (std::is_same_v<T, std::string>) entry["t"] = "s";
          else if constexpr (std::is_same_v<T, std::int64_t>) entry["t"] = "i";
          else entry["t"] = "d";
          entry["v"] = value;
        },
        param.value);
    list.push_back(std::move(entry));
  }
  return list;
}

void AnalyticsRecorder::Write(const AnalyticsRecord& record) {
  // Zero means no limit; with a limit of 2, the third report pushes out the first.
  if (_limit > 0 && _records.size() >= _limit) _records.erase(_records.begin());
  _records.push_back(record);
}

std::vector<AnalyticsRecord> AnalyticsRecorder::Take() {
  std::vector<AnalyticsRecord> taken;
  taken.swap(_records);
  return taken;
}

}  // namespace sdk
