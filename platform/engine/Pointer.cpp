#include "platform/engine/Pointer.h"

namespace engine {
namespace {
int g_dragThreshold = PointerSettings::kDefaultDragThreshold;
}  // namespace

void PointerSettings::SetDragThreshold(int pixels) noexcept { g_dragThreshold = pixels < 0 ? 0 : pixels; }
int PointerSettings::DragThreshold() noexcept { return g_dragThreshold; }

}  // namespace engine
