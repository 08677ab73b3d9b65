/*
 * Gives a test its own directory on disk and whole-file text helpers: TempFolder creates the
 * directory when constructed and deletes the tree when destroyed, and WriteText and ReadText work
 * on the paths that File builds.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// A fresh folder under the system temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
  explicit TempFolder(const std::filesystem::path& base) {
    std::string pattern = (base / "velmora-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer it is given, so pattern has to be writable and
    // holds the real path only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
    _path = pattern;
  }
  ~TempFolder() {
    // With an error_code a failed removal is reported through the argument and does not throw out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return _path; }
  [[nodiscard]] std::string File(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
