#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Managers::Level {

enum class IssueSeverity { Error, Warning };

// One finding about the content: the file (relative to the content folder), the JSON path inside
// it ("$.levelData[0].moveCount") and what is wrong.
struct ContentIssue {
  IssueSeverity severity = IssueSeverity::Error;
  std::string file;
  std::string path;
  std::string reason;

  // "FILE: PATH: REASON".
  [[nodiscard]] std::string Line() const;
};

// The findings of one load, in the order they were made.
class ContentIssues {
 public:
  void Error(std::string file, std::string path, std::string reason);
  void Warning(std::string file, std::string path, std::string reason);
  void Append(const ContentIssues& other);
  // Names every file as a path under the folder, for messages read outside the content folder.
  void PlaceUnder(const std::string& folder);

  [[nodiscard]] const std::vector<ContentIssue>& All() const noexcept { return _issues; }
  [[nodiscard]] bool HasErrors() const noexcept;
  [[nodiscard]] std::vector<std::string> Lines(IssueSeverity severity) const;

 private:
  std::vector<ContentIssue> _issues;
};

// Reports into a list for one file.
class FileIssues {
 public:
  FileIssues(ContentIssues& issues, std::string file) : _issues(issues), _file(std::move(file)) {}

  void Error(std::string path, std::string reason) { _issues.Error(_file, std::move(path), std::move(reason)); }
  void Warning(std::string path, std::string reason) { _issues.Warning(_file, std::move(path), std::move(reason)); }
  [[nodiscard]] const std::string& File() const noexcept { return _file; }

 private:
  ContentIssues& _issues;
  std::string _file;
};

}  // namespace Managers::Level
