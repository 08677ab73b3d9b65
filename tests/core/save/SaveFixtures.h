#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"

namespace testing_support {

// A file of tests/fixtures/save, found through the source root CTest passes in, or relative to
// the working directory (the source root) when run by hand.
inline std::string SaveFixturePath(const std::string& name) {
  const char* root = std::getenv("VELMORA_SOURCE_DIR");
  const std::string base = root != nullptr && *root != '\0' ? std::string(root) + "/" : std::string();
  return base + "tests/fixtures/save/" + name;
}

inline std::vector<std::uint8_t> ReadSaveFixture(const std::string& name) {
  auto bytes = storage::ReadFile(SaveFixturePath(name));
  if (!bytes) {
    ADD_FAILURE() << "fixture " << name << ": " << bytes.GetError().message;
    return {};
  }
  return std::move(*bytes);
}

}  // namespace testing_support
