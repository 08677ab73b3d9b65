#pragma once

#include <optional>
#include <string>

namespace sdk {

// What the ad-mediation SDK reports about one shown ad; the revenue may be missing.
struct ImpressionData {
  std::optional<double> revenue;
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
};

}  // namespace sdk
