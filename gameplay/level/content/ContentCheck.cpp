/*
 * Looks up the names that content data refers to in the catalogue and files an error under the
 * JSON path of the field that failed. Findings go into the FileIssues passed in, so a look with
 * three bad fields yields three errors in one pass. CheckLook and CheckEvent send names through
 * Resolve, while MemberTemplate hands the entry it found back to the caller.
 */
#include "gameplay/level/content/ContentCheck.h"

#include <cstdio>

#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/content/JsonPath.h"

namespace Managers::Level::ContentChecks {

std::string Fixed(double value) {
  // Rounds to one decimal, so 12.34 gives "12.3"; snprintf stops at the buffer's end, whatever the
  // value's length.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool IsUnitColor(const engine::Color& color) {
  // Both ends count as valid, and a NaN fails the comparisons, so it is rejected too.
  const auto unit = [](float c) { return c >= 0.0f && c <= 1.0f; };
  return unit(color.r) && unit(color.g) && unit(color.b) && unit(color.a);
}

void CheckUnitColor(const engine::Color& color, FileIssues& issues, const std::string& path) {
  if (!IsUnitColor(color)) issues.Error(path, "colour components must be between 0 and 1");
}

const MemberTemplateData* ContentCheck::MemberTemplate(const std::string& name, FileIssues& issues,
                                                       const std::string& path) const {
  // A null result has already been reported here, so a caller needs to test for it but not report
  // it again.
  const MemberTemplateData* member = Cat().FindMemberTemplate(name);
  if (!member) issues.Error(path, "unknown member template " + Quoted(name));
  return member;
}

void ContentCheck::CheckLook(const GraphicalStageData& look, FileIssues& issues, const std::string& path) const {
  const auto material = [&](const std::string& name, std::string_view field) {
    Resolve(Cat().materials, name, "material", issues, JsonPathKey(path, field));
  };
  Resolve(Cat().sprites, look.stadiumSprite, "sprite", issues, JsonPathKey(path, "stadiumSprite"));
  material(look.chairMaterial, "chairMaterial");
  material(look.chairEmptyMaterial, "chairEmptyMaterial");
  material(look.foreground, "foreground");
  material(look.gradient, "gradient");
  material(look.screenBackground, "screenBackground");
  material(look.screenColor, "screenColor");
  material(look.wall, "wall");
  material(look.planesAndMonitorLights, "planesAndMonitorLights");
  material(look.chain, "chain");
  material(look.textMaterial, "textMaterial");
  Resolve(Cat().postProcessProfiles, look.postProcessProfile, "post-processing profile", issues,
          JsonPathKey(path, "postProcessProfile"));
  // Resolve treats an empty name as an error, so this test is what makes the field optional,
  // unlike the ones above.
  if (!look.environmentObjects.empty())
    Resolve(Cat().objectTemplates, look.environmentObjects, "object template", issues,
            JsonPathKey(path, "environmentObjects"));
  CheckUnitColor(look.textColor, issues, JsonPathKey(path, "textColor"));
}

void ContentCheck::CheckEvent(const LevelEvent::EventData& event, FileIssues& issues, const std::string& path) const {
  const auto* paperBag = dynamic_cast<const LevelEvent::PaperBagEventData*>(&event);
  if (!paperBag) {
    issues.Error(path, "unknown event kind; a level event must be a paper-bag event");
    return;
  }
  // An empty list gets this one error, and the loop below then has nothing to visit.
  if (paperBag->paperBags.empty())
    issues.Error(JsonPathKey(path, "paperBags"), "a paper-bag event needs at least one bag template");
  for (std::size_t i = 0; i < paperBag->paperBags.size(); ++i)
    Resolve(Cat().objectTemplates, paperBag->paperBags[i], "object template", issues,
            JsonPathIndex(JsonPathKey(path, "paperBags"), i));
}

}  // namespace Managers::Level::ContentChecks
