/*
 * Checks the values that TuningReader has put into ContentTuning: plain ranges first, then the
 * templates named as goal objects. Each fault is reported on its own and the check goes on to the
 * next value. Section and field names are repeated here only to build the paths in the messages,
 * so they have to stay the same as those the reader uses.
 */
#include "gameplay/level/content/TuningCheck.h"

#include <optional>
#include <string>

#include "gameplay/board/StadiumSize.h"
#include "gameplay/level/content/JsonPath.h"
#include "gameplay/level/content/TuningReader.h"

namespace Managers::Level::ContentChecks {
namespace {

using Person::MemberColor;
using Person::MemberType;

// A name that gives no template ends the check, as there is nothing to compare. The colour is
// looked at only when the type is right, so an Egg template in a heart slot gives one error about
// its type. Without a colour to expect, any colour passes.
void CheckGoalObject(const ContentCheck& check, FileIssues& issues, const std::string& path, const std::string& name,
                     MemberType type, std::optional<MemberColor> color) {
  const MemberTemplateData* member = check.MemberTemplate(name, issues, path);
  if (!member) return;
  if (member->type != type)
    issues.Error(path, Quoted(name) + " is a " + EnumText(member->type) + " template; expected " + EnumText(type));
  else if (color && member->color != *color)
    issues.Error(path, Quoted(name) + " is a " + EnumText(member->color) + " heart; expected " + EnumText(*color));
}

}  // namespace

void CheckTuning(const ContentCheck& check, ContentIssues& all) {
  FileIssues issues(all, TuningReader::kFileName);
  const ContentTuning& tuning = check.Content().tuning;
  const std::string root(kJsonRoot);
  const auto field = [&](std::string_view section, std::string_view name) {
    return JsonPathKey(JsonPathKey(root, section), name);
  };
  // Counts may be 0, while the distances below must be above it.
  if (tuning.maxChairOnRow < 0) issues.Error(field("ChairManager", "maxChairOnRow"), "must not be negative");
  // Written as a negated comparison so that NaN is refused as well: NaN > 0 is false, whereas a
  // test for <= 0 would let it through.
  if (!(tuning.columnZDistance > 0.0f)) issues.Error(field("ChairManager", "columnZDistance"), "must be above 0");
  if (!(tuning.columnYDistance > 0.0f)) issues.Error(field("ChairManager", "columnYDistance"), "must be above 0");
  if (!(tuning.chairDistanceBetweenSameColumn > 0.0f))
    issues.Error(field("ChairManager", "chairDistanceBetweenSameColumn"), "must be above 0");
  if (tuning.fullChairs < 0) issues.Error(field("ChairPool", "fullChairs"), "must not be negative");
  // This pool has a higher floor than 0, and holding exactly kMenuChairs is enough.
  if (tuning.emptyChairs < Stadium::kMenuChairs)
    issues.Error(field("ChairPool", "emptyChairs"), "the menu stadium needs " + Number(Stadium::kMenuChairs) +
                                                        " decorative chairs; the pool holds " +
                                                        Number(tuning.emptyChairs));
  if (tuning.pooledMemberControllers < 0)
    issues.Error(field("MemberControllerPool", "pooledObjects"), "must not be negative");
  if (tuning.missionSections < 0) issues.Error(field("MissionManager", "missionSections"), "must not be negative");
  CheckGoalObject(check, issues, field("MissionManager", "eggObject"), tuning.eggObject, MemberType::Egg, std::nullopt);
  CheckGoalObject(check, issues, field("MissionManager", "coalObject"), tuning.coalObject, MemberType::Coal,
                  std::nullopt);
  CheckGoalObject(check, issues, field("MissionManager", "boxObject"), tuning.boxObject, MemberType::Box, std::nullopt);
  CheckGoalObject(check, issues, field("MissionManager", "pearlObject"), tuning.pearlObject, MemberType::Pearl,
                  std::nullopt);
  // A colour's number is also its slot in heartObjects, and each slot must hold a heart of that
  // very colour. Colour 0 is reported as heartObjectDefault, the others under their enum name.
  for (int color = 0; color < EnumCount<MemberColor>(); ++color) {
    const auto memberColor = static_cast<MemberColor>(color);
    const std::string name = "heartObject" + std::string(color == 0 ? "Default" : EnumName(memberColor));
    CheckGoalObject(check, issues, field("MissionManager", name), tuning.heartObjects[static_cast<std::size_t>(color)],
                    MemberType::Heart, memberColor);
  }
  // Here the name only has to resolve; the template's type is not compared with anything. The
  // chick is looked up among the object templates, not the member templates.
  static_cast<void>(check.MemberTemplate(tuning.cupidCharacter, issues, field("LevelManager", "cupidCharacter")));
  check.Resolve(check.Cat().objectTemplates, tuning.chick, "object template", issues, field("LevelManager", "chick"));
}

}  // namespace Managers::Level::ContentChecks
