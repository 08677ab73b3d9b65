/*
 * Projects a point given in the target's axes through the main camera onto the element's canvas
 * and moves the element there, once per late frame.
 */
#include "platform/engine/UiWorldAnchor.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace engine {

bool UiWorldAnchor::Follow() {
  // Fetched anew on each call, since the target may be gone or inactive; then the element keeps
  // its last position.
  const SceneObject* anchor = target.Get();
  // The element and its canvas are looked for again only once the scene has changed.
  if (_foundAt != GetWorld().SceneVersion()) {
    // The cached pointers are raw, so the version recorded here decides how long they may be used.
    _foundAt = GetWorld().SceneVersion();
    _element = GetObject().GetComponent<UiElement>();
    _canvas = _element ? Ui::CanvasOf(*_element) : nullptr;
  }
  UiElement* element = _element;
  const Camera* camera = Camera::Main();
  if (!anchor || !element || !camera || !anchor->ActiveInHierarchy()) return false;
  const Transform* point = &anchor->GetTransform();
  const UiCanvas* canvas = _canvas;
  if (!canvas) return false;
  const auto at = Ui::WorldToCanvasPoint(*camera, *canvas, point->TransformPoint(offset));
  if (!at) return false;
  element->SetCanvasPosition(*at);
  return true;
}

}  // namespace engine
