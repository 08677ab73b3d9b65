#include "gameplay/level/MemberFiller.h"

namespace Managers::Level {

void MemberFiller::CacheData() {}

engine::Routine MemberFiller::UpdateMemberPositions() { co_return; }

engine::Routine MemberFiller::FillMembers() { co_return; }

std::vector<MemberFiller::FillMemberChairData> MemberFiller::GetTopEmptyChairs() const { return {}; }

void MemberFiller::SpawnSpecialObject(const engine::Template&, int) {}

}  // namespace Managers::Level
