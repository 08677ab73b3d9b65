#include "screens/InGameCanvasController.h"

namespace Managers::Canvases {

void InGameCanvasController::KissEffect(engine::Vec3 /*position*/, int count) { _kissEffects += count; }

void InGameCanvasController::UpdateKissText() { ++_kissTextUpdates; }

}  // namespace Managers::Canvases

namespace Managers::Canvases {

void InGameCanvasController::MissionToDestination(engine::Vec3, Managers::Mission::MissionSection*, const std::string&) {
  ++_missionIcons;
}

}  // namespace Managers::Canvases

namespace Managers::Canvases {

void InGameCanvasController::ComboIndicator(int indicate, float time) { _comboIndications.push_back({indicate, time}); }

}  // namespace Managers::Canvases
