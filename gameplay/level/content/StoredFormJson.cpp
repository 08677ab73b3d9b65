/*
 * Writes out the fields that hold a round's stored form, in the order they are kept, and leaves
 * the round unchanged. RoundData::Save must have run before, or the JSON shows an outdated form.
 */
#include "gameplay/level/content/StoredFormJson.h"

#include <string>

namespace Managers::Level {

namespace {

nlohmann::json EntryJson(const RoundMemberData& entry) {
  // Both branches are made json values because the conditional needs one type. An empty cell still
  // gets its stat and id, so entries keep their places in the list.
  return {{"thisTemplate", entry.HasTemplate() ? nlohmann::json(entry.thisTemplate) : nlohmann::json(nullptr)},
          {"stat", EnumText(entry.stat)},
          {"id", entry.id}};
}

}  // namespace

nlohmann::json StoredFormJson(const RoundData& round) {
  nlohmann::json groups = nlohmann::json::array();
  for (const RoundMemberDataList& group : round.StoredMemberGroupData) {
    nlohmann::json templates = nlohmann::json::array();
    for (const RoundMemberData& entry : group.MyRoundMemberDataList) templates.push_back(EntryJson(entry));
    groups.push_back(
        {{"memberGroupId", group.memberGroupId}, {"weight", group.weight}, {"MyRoundMemberDataList", templates}});
  }
  nlohmann::json arrangement = nlohmann::json::array();
  for (const RoundMemberData& entry : round.arrangement) arrangement.push_back(EntryJson(entry));
  return {{"StoredMemberGroupData", groups},
          {"frozenChairNumbers", round.frozenChairNumbers},
          {"honeyChairNumbers", round.honeyChairNumbers},
          {"arrangement", arrangement}};
}

}  // namespace Managers::Level
