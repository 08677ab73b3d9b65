/*
 * Collects findings in one growing list and turns them into message lines. Order is kept
 * throughout: new findings and appended lists go at the end, and Lines filters by severity without
 * sorting.
 */
#include "gameplay/level/content/ContentIssue.h"

#include <algorithm>
#include <utility>

namespace Managers::Level {

std::string ContentIssue::Line() const { return file + ": " + path + ": " + reason; }

void ContentIssues::Error(std::string file, std::string path, std::string reason) {
  _issues.push_back({IssueSeverity::Error, std::move(file), std::move(path), std::move(reason)});
}

void ContentIssues::Warning(std::string file, std::string path, std::string reason) {
  _issues.push_back({IssueSeverity::Warning, std::move(file), std::move(path), std::move(reason)});
}

void ContentIssues::Append(const ContentIssues& other) {
  _issues.insert(_issues.end(), other._issues.begin(), other._issues.end());
}

void ContentIssues::PlaceUnder(const std::string& folder) {
  if (folder.empty()) return;
  // The folder may come with or without its slash: "content" and "content/" both turn
  // "tuning.json" into "content/tuning.json". The prefix is added on each call, so a second call
  // would stack another folder in front.
  const std::string prefix = folder.back() == '/' ? folder : folder + "/";
  for (ContentIssue& issue : _issues) issue.file = prefix + issue.file;
}

bool ContentIssues::HasErrors() const noexcept {
  return std::any_of(_issues.begin(), _issues.end(),
                     [](const ContentIssue& issue) { return issue.severity == IssueSeverity::Error; });
}

std::vector<std::string> ContentIssues::Lines(IssueSeverity severity) const {
  std::vector<std::string> lines;
  for (const ContentIssue& issue : _issues) {
    if (issue.severity == severity) lines.push_back(issue.Line());
  }
  return lines;
}

}  // namespace Managers::Level
