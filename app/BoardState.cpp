/*
 * Turns the live chairs into a JSON array by reading each chair and the member on it, changing
 * neither.
 */
#include "app/BoardState.h"

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/members/MemberController.h"

namespace app {

Json BoardState() {
  Json board = Json::array();
  const auto* chairs = Managers::ChairManager::Instance();
  // With no chair manager the result is an empty array, not null, so a reader can loop over it
  // either way.
  if (!chairs) return board;
  for (const Managers::Chair* chair : chairs->FullChairs) {
    Json entry = Json::object();
    entry["chairID"] = chair->chairID;
    entry["ChairType"] = Managers::EnumText(chair->GetChairType());
    entry["UselessChair"] = chair->UselessChair;
    if (const Person::MemberController* member = chair->memberControllerOnTile) {
      entry["member"] = Json{{"ID", member->ID()},
                             {"Stat", Managers::EnumText(member->Stat())},
                             {"MemberType", Managers::EnumText(member->GetMemberType())},
                             {"MemberColor", Managers::EnumText(member->GetMemberColor())}};
    } else {
      // An empty seat still gets its member key, so every entry has the same four keys.
      entry["member"] = nullptr;
    }
    board.push_back(std::move(entry));
  }
  return board;
}

}  // namespace app
