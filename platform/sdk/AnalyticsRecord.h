#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// A parameter value of an analytics event: text, a 64-bit whole number or a double, kept apart as
// the back ends keep them.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParam {
  std::string name;
  AnalyticsValue value;

  friend bool operator==(const AnalyticsParam&, const AnalyticsParam&) = default;
};

// One report as a back end receives it: its kind ("event", "user_property", "collection",
// "session_start", "progression", "design", "ad"), its name and its parameters in order.
struct AnalyticsRecord {
  std::string kind;
  std::string name;
  std::vector<AnalyticsParam> params;
  // The product back end's collection switch when the report was made; none for the game one.
  std::optional<bool> collection;

  friend bool operator==(const AnalyticsRecord&, const AnalyticsRecord&) = default;
};

// The parameters as JSON, order kept: [{"n": name, "t": "s"|"i"|"d", "v": value}].
[[nodiscard]] nlohmann::ordered_json ParamsJson(const std::vector<AnalyticsParam>& params);

// Where a back end's reports go: a file, memory, or both.
class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void Write(const AnalyticsRecord& record) = 0;
};

// Keeps the reports in memory: the test twin of a file, and the game's recent reports for its
// state. With a limit, only the latest `limit` are kept.
class AnalyticsRecorder final : public IAnalyticsSink {
 public:
  explicit AnalyticsRecorder(std::size_t limit = 0) : _limit(limit) {}

  void Write(const AnalyticsRecord& record) override;
  [[nodiscard]] const std::vector<AnalyticsRecord>& Records() const noexcept { return _records; }
  // The reports since the previous take.
  [[nodiscard]] std::vector<AnalyticsRecord> Take();

 private:
  std::size_t _limit;
  std::vector<AnalyticsRecord> _records;
};

// Hands each report to two sinks, in order.
class AnalyticsTee final : public IAnalyticsSink {
 public:
  AnalyticsTee(IAnalyticsSink& first, IAnalyticsSink& second) : _first(first), _second(second) {}
  void Write(const AnalyticsRecord& record) override {
    _first.Write(record);
    _second.Write(record);
  }

 private:
  IAnalyticsSink& _first;
  IAnalyticsSink& _second;
};

}  // namespace sdk
