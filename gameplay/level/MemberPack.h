#pragma once

namespace Managers::Level {

// An empty record kept with the level assets; nothing uses it.
struct MemberPack {};

}  // namespace Managers::Level
