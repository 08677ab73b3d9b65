/*
 * Turns one path argument into a content folder and, for a stage file, its name relative to that
 * folder. The folder is the given one or is found by climbing to a catalogue.json, and the file
 * must then prove to lie inside it.
 */
#include "tools/velmora-level/ContentTarget.h"

namespace velmora_level {

namespace fs = std::filesystem;

namespace {

bool IsContentFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "catalogue.json", error);
}

}  // namespace

engine::Result<ContentTarget> ResolveContentTarget(const fs::path& path, const std::optional<fs::path>& contentFolder) {
  std::error_code error;
  if (fs::is_directory(path, error)) return ContentTarget{path, std::nullopt};
  if (!fs::is_regular_file(path, error)) return engine::Error{path.generic_string() + ": no such file or folder"};
  const std::string name = path.filename().string();
  fs::path folder;
  if (contentFolder) {
    folder = *contentFolder;
  } else {
    // Climb through the path as written first, so messages keep the caller's spelling.
    fs::path candidate = path.parent_path();
    while (!candidate.empty() && !IsContentFolder(candidate)) candidate = candidate.parent_path();
    // A bare name such as stage-1.json has no parent to climb through, so the search starts again
    // from the absolute path.
    if (candidate.empty()) {
      candidate = fs::absolute(path, error).parent_path();
      while (candidate.has_relative_path() && !IsContentFolder(candidate)) candidate = candidate.parent_path();
    }
    if (!IsContentFolder(candidate))
      return engine::Error{path.generic_string() +
                           ": no content folder (one with catalogue.json) above it; name it with --content"};
    folder = candidate;
  }
  // The location matters too: a tuning.json inside stages/ is treated as a stage file.
  if ((name == "catalogue.json" || name == "tuning.json") &&
      fs::equivalent(path.parent_path().empty() ? "." : path.parent_path(), folder, error))
    return ContentTarget{folder, std::nullopt};
  // Both sides are resolved first, so links and .. steps can't distort the comparison.
  const fs::path relative = fs::weakly_canonical(path, error).lexically_relative(fs::weakly_canonical(folder, error));
  if (relative.empty() || *relative.begin() == "..")
    return engine::Error{path.generic_string() + ": not inside the content folder " + folder.generic_string()};
  return ContentTarget{folder, std::vector<std::string>{relative.generic_string()}};
}

}  // namespace velmora_level
