#pragma once

#include <stdlib.h>

#include <string>

#include "tests/platform/storage/TempFolder.h"

namespace testing_support {

// A temporary data folder for a whole game. The environment's data folder would win over the
// --data-dir option, so it is cleared: no test writes into a player's real data.
class TestDataFolder {
 public:
  TestDataFolder() { ::unsetenv("VELMORA_DATA_DIR"); }
  [[nodiscard]] const std::string& Path() const { return _folder.Path(); }
  [[nodiscard]] std::string File(const std::string& name) const { return _folder.File(name); }

 private:
  TempFolder _folder;
};

}  // namespace testing_support
