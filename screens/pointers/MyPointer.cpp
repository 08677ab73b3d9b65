/*
 * Places the object at the drag's screen position, with z at 0.
 */
#include "screens/pointers/MyPointer.h"

#include "platform/engine/Transform.h"

namespace Pointers {

void MyPointer::OnDrag(const engine::PointerEvent& event) {
  GetTransform().SetPosition({event.screenPosition.x, event.screenPosition.y, 0});
}

}  // namespace Pointers
