#pragma once

#include <string>
#include <string_view>

#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/Math.h"

namespace Managers::Level::ContentChecks {

// The words of the messages.
[[nodiscard]] inline std::string Quoted(const std::string& name) { return "\"" + name + "\""; }
[[nodiscard]] inline std::string Number(long long value) { return std::to_string(value); }
[[nodiscard]] std::string Fixed(double value);
// For a value that names no member of its enumeration: "member type 9 is out of range 0..5".
template <typename Enum>
[[nodiscard]] std::string OutOfRange(const std::string& what, Enum value) {
  return what + " " + EnumText(value) + " is out of range 0.." + Number(EnumCount<Enum>() - 1);
}

// What the checks of every content file share: the content, the lookups that report a name that
// resolves to nothing, and the look and event checks that the catalogue and a stage both hold.
class ContentCheck {
 public:
  explicit ContentCheck(const ContentSet& content) : _content(content) {}

  [[nodiscard]] const ContentSet& Content() const noexcept { return _content; }
  [[nodiscard]] const Catalogue& Cat() const noexcept { return _content.catalogue; }

  // An error when `name` is empty or names no entry of `entries`.
  template <typename Map>
  void Resolve(const Map& entries, const std::string& name, std::string_view kind, FileIssues& issues,
               const std::string& path) const {
    if (name.empty()) issues.Error(path, "names no " + std::string(kind));
    else if (!entries.contains(name)) issues.Error(path, "unknown " + std::string(kind) + " " + Quoted(name));
  }
  // The member template of that name; null, with an error, when there is none.
  const MemberTemplateData* MemberTemplate(const std::string& name, FileIssues& issues, const std::string& path) const;

  void CheckLook(const GraphicalStageData& look, FileIssues& issues, const std::string& path) const;
  void CheckEvent(const LevelEvent::EventData& event, FileIssues& issues, const std::string& path) const;

 private:
  const ContentSet& _content;
};

[[nodiscard]] bool IsUnitColor(const engine::Color& color);
// An error unless every component of the colour lies between 0 and 1.
void CheckUnitColor(const engine::Color& color, FileIssues& issues, const std::string& path);

}  // namespace Managers::Level::ContentChecks
