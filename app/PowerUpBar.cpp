#include "app/PowerUpBar.h"

#include <string>

#include "app/SceneSearch.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/features/PowerUpController.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "screens/InGameCanvasController.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using Managers::Canvases::UiBuilder;
using Managers::PowerUp::PowerUpButton;
using Managers::PowerUp::PowerUpController;
using Managers::PowerUp::PowerUpType;

struct ButtonLook {
  PowerUpType type;
  const char* label;
  const char* hint;
  engine::Color color;
  const char* key;  // of the label in the language tables; the hint's is key + ".hint"
};

// In button order: Shuffle, Cupid Arrow, Seal.
constexpr ButtonLook kButtons[] = {
    {PowerUpType::Shuffle,
     "SHUFFLE",
     "TAP A MEMBER TO SHUFFLE THE STANDS",
     {0.30f, 0.55f, 0.90f, 1},
     "powerup.shuffle"},
    {PowerUpType::CupidArrow, "CUPID", "TAP A MEMBER: CUPIDS ALL AROUND", {0.95f, 0.40f, 0.65f, 1}, "powerup.cupid"},
    {PowerUpType::Seal, "SEAL", "TAP ICE, HONEY OR AN OBSTACLE", {0.95f, 0.70f, 0.20f, 1}, "powerup.seal"},
};
// The row the buttons stand in, along the bottom left of the screen up to the settings button:
// three cells, each as large as an armed button, so an armed one grows over nothing.
constexpr engine::Vec2 kRowSize{946, 295};
constexpr engine::Vec2 kRowPosition{-47, -10};  // from the bottom middle of the screen
constexpr engine::Vec2 kRestSize{240, 240};     // an armed button: 280, the others 200
// A text on a face spans it but for this margin, so that a name that fits its box is on the face.
constexpr float kFaceMargin = 12;

// A text across `parent`, at `y` (a share of its height), `height` tall.
engine::UiText& FaceText(engine::Transform& parent, const char* name, const char* text, float y, float height,
                         float fontSize) {
  auto& label = UiBuilder::Text(parent, name, text, {0.5f, y}, {0, 0}, {-2 * kFaceMargin, height}, fontSize);
  label.anchorMin = {0, y};
  label.anchorMax = {1, y};
  return label;
}
// The hints, on a strip under the front row of seats, over the row.
constexpr engine::Vec2 kHintSize{1040, 96};
constexpr float kHintY = 1556;

}  // namespace

void BuildPowerUpBar(engine::World& world, PowerUpController& controller) {
  auto* inGame = FindAnywhere<Managers::Canvases::InGameCanvasController>(world);
  if (!inGame) return;
  auto& bar = world.CreateObject("PowerUps", &inGame->GetTransform()).AddComponent<engine::UiElement>();
  bar.anchorMin = bar.anchorMax = bar.pivot = {0.5f, 1};
  bar.sizeDelta = kRowSize;
  bar.anchoredPosition = kRowPosition;
  engine::Transform& t = bar.GetTransform();
  auto& hints = world.CreateObject("PowerUpHints", &inGame->GetTransform()).AddComponent<engine::UiElement>();
  hints.Stretch();
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonLook& look = kButtons[i];
    const engine::Vec2 anchor{(1 + 2 * static_cast<float>(i)) / 6, 0.5f};
    const std::string name(Managers::EnumName(look.type));
    auto& face = world.CreateObject(name, &t).AddComponent<engine::UiImage>();
    face.anchorMin = face.anchorMax = anchor;
    face.sizeDelta = kRestSize;
    face.color = look.color;
    face.raycastTarget = true;
    auto& button = face.GetObject().AddComponent<PowerUpButton>();
    button.powerUpController = &controller;
    button.powerUpOnTile = look.type;
    button.face = &face;
    button.restSize = kRestSize;
    button.label = &FaceText(face.GetTransform(), "Label", look.label, 0.3f, 60, engine::UiText::kLeastFontSize);
    button.label->localizationKey = look.key;
    button.countText = &FaceText(face.GetTransform(), "Count", "0", 0.68f, 90, 72);
    controller.powerUpButtons.push_back(&button);

    auto& lock = world.CreateObject(name + "Lock", &t).AddComponent<engine::UiImage>();
    lock.anchorMin = lock.anchorMax = anchor;
    lock.sizeDelta = kRestSize * 0.8f;
    lock.color = {0.3f, 0.3f, 0.35f, 0.9f};
    FaceText(lock.GetTransform(), "Label", "LOCKED", 0.5f, 70, engine::UiText::kLeastFontSize).localizationKey =
        "powerup.locked";
    lock.GetObject().SetActive(false);

    auto& hint = world.CreateObject(name + "Hint", &hints.GetTransform()).AddComponent<engine::UiImage>();
    hint.anchorMin = hint.anchorMax = {0.5f, 0};
    hint.anchoredPosition = {0, kHintY};
    hint.sizeDelta = kHintSize;
    hint.color = {0.06f, 0.05f, 0.14f, 0.8f};
    auto& hintText = UiBuilder::Text(hint.GetTransform(), "Text", look.hint, {0.5f, 0.5f}, {0, 0},
                                     kHintSize - engine::Vec2{40, 6}, engine::UiText::kLeastFontSize);
    hintText.color = look.color;
    hintText.localizationKey = std::string(look.key) + ".hint";
    hint.GetObject().SetActive(false);
    engine::SceneObject* hintObject = &hint.GetObject();
    switch (look.type) {
      case PowerUpType::Shuffle:
        controller.shuffleUI = hintObject;
        break;
      case PowerUpType::CupidArrow:
        controller.cupidUI = hintObject;
        break;
      case PowerUpType::Seal:
        controller.sealUI = hintObject;
        break;
    }
  }
  auto& particle = world.CreateObject("CupidParticle", &controller.GetTransform());
  particle.SetActive(false);
  controller.cupidParticleObject = &particle;
  controller.cam = FindAnywhere<engine::Camera>(world);
}

}  // namespace app
