#include "platform/engine/UiWorldAnchor.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ui.h"

namespace engine {

bool UiWorldAnchor::Follow() {
  const SceneObject* anchor = target.Get();
  auto* element = GetObject().GetComponent<UiElement>();
  const Camera* camera = Camera::Main();
  if (!anchor || !element || !camera || !anchor->ActiveInHierarchy()) return false;
  const Transform* point = &anchor->GetTransform();
  const UiCanvas* canvas = Ui::CanvasOf(*element);
  if (!canvas) return false;
  const auto at = Ui::WorldToCanvasPoint(*camera, *canvas, point->TransformPoint(offset));
  if (!at) return false;
  element->SetCanvasPosition(*at);
  return true;
}

}  // namespace engine
