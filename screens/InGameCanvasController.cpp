#include "screens/InGameCanvasController.h"

namespace Managers::Canvases {

void InGameCanvasController::KissEffect(engine::Vec3 /*position*/, int count) { _kissEffects += count; }

void InGameCanvasController::UpdateKissText() { ++_kissTextUpdates; }

}  // namespace Managers::Canvases
