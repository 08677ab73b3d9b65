#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora_level {

// The level tool's commands, writing to the given streams so tests can read them:
//   check   [--content DIR] PATH...  validate content folders or stage files
//   show    [--content DIR] PATH     print each round's board with chair numbers and marks
//   couples [--content DIR] PATH     list each round's couples and flag odd member counts
//   stored  [--content DIR] PATH     print the derived stored form of every round as JSON
// Returns the process exit code: 0 when no error was found, 1 for content errors, 2 for usage.
[[nodiscard]] int RunLevelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace velmora_level
