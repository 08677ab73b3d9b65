#include "app/ScreensScene.h"

#include "gameplay/features/MissionUIShow.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "screens/CanvasManager.h"
#include "screens/EndLevelCanvasController.h"
#include "screens/InGameCanvasController.h"
#include "screens/SimpleScreens.h"
#include "screens/StageCanvas.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
using Managers::Canvases::CanvasType;
using Managers::Canvases::UiBuilder;

constexpr Color kPink{0.93f, 0.33f, 0.52f, 1};
constexpr Color kGreen{0.25f, 0.72f, 0.38f, 1};
constexpr Color kGrey{0.35f, 0.35f, 0.42f, 1};
constexpr Color kShade{0.05f, 0.05f, 0.12f, 0.72f};
constexpr Color kPlate{0.1f, 0.08f, 0.22f, 0.7f};

template <typename Screen>
Screen& ScreenObject(engine::World& world, engine::Transform& parent, const char* name, CanvasType type, int order) {
  auto& object = world.CreateObject(name, &parent);
  UiBuilder::Canvas(object, order);
  auto& screen = object.AddComponent<Screen>();
  screen.canvasType = type;
  object.SetActive(false);
  return screen;
}

void Press(engine::UiButton& button, engine::Callback<> action) { button.onClick.Add(std::move(action)); }

Managers::Canvases::StageCanvas& BuildStage(engine::World& world, engine::Transform& root) {
  using Managers::Canvases::StageCanvas;
  auto& stage = ScreenObject<StageCanvas>(world, root, "Stage", CanvasType::Stage, 0);
  auto& t = stage.GetTransform();
  UiBuilder::Panel(t, "Shade", {0.08f, 0.1f, 0.25f, 0.55f});
  stage.stageText = &UiBuilder::Text(t, "StageName", "", {0.5f, 0.15f}, {0, 0}, {1000, 140}, 96);
  stage.levelText = &UiBuilder::Text(t, "Level", "", {0.5f, 0.3f}, {0, 0}, {1000, 120}, 80);
  UiBuilder::Text(t, "GoldLabel", "GOLD", {0.25f, 0.42f}, {0, 0}, {400, 80}, 48);
  stage.goldText = &UiBuilder::Text(t, "Gold", "0", {0.25f, 0.47f}, {0, 0}, {400, 100}, 72);
  UiBuilder::Text(t, "LivesLabel", "LIVES", {0.75f, 0.42f}, {0, 0}, {400, 80}, 48);
  stage.heartText = &UiBuilder::Text(t, "Lives", "5", {0.75f, 0.47f}, {0, 0}, {400, 100}, 72);
  auto& play = UiBuilder::Button(t, "PlayButton", "PLAY", {0.5f, 0.7f}, {0, 0}, {600, 200}, kGreen);
  Press(play, engine::Callback<>::Of(&stage, &StageCanvas::PlayButtonPress));
  auto& offer = UiBuilder::Panel(t, "LivesOffer", kShade);
  offer.raycastTarget = true;  // the offer covers the screen behind it
  UiBuilder::Text(offer.GetTransform(), "Title", "NO LIVES LEFT", {0.5f, 0.35f}, {0, 0}, {1000, 120}, 72);
  auto& buy = UiBuilder::Button(offer.GetTransform(), "BuyLives", "+5 LIVES  500 GOLD", {0.5f, 0.5f}, {0, 0},
                                {800, 160}, kPink);
  Press(buy, engine::Callback<>::Of(&stage, &StageCanvas::ExtraMoveGoldButtonPress));
  auto& close = UiBuilder::Button(offer.GetTransform(), "Close", "CLOSE", {0.5f, 0.62f}, {0, 0}, {500, 140}, kGrey);
  Press(close, engine::Callback<>::Of(&stage, &StageCanvas::ExtraMoveCancelButtonPress));
  stage.extraMoveUI = &offer.GetObject();
  offer.GetObject().SetActive(false);
  return stage;
}

Managers::Canvases::InGameCanvasController& BuildInGame(engine::World& world, engine::Transform& root) {
  using Managers::Canvases::InGameCanvasController;
  auto& inGame = ScreenObject<InGameCanvasController>(world, root, "InGame", CanvasType::InGame, 0);
  auto& t = inGame.GetTransform();

  // The moves counter on its warning-coloured plate, top left.
  auto& plate = UiBuilder::Image(t, "MovesPlate", {0.14f, 0.045f}, {0, 0}, {250, 190}, kPlate);
  inGame.modeBackground = &plate;
  inGame.modeBackgroundAnimator = &plate.GetObject().AddComponent<engine::Animator>();
  inGame.modeBackgroundAnimator->SetEnabled(false);
  inGame.modeInfoText = &UiBuilder::Text(plate.GetTransform(), "MovesLabel", "", {0.5f, 0.25f}, {0, 0}, {250, 60}, 40);
  inGame.modeInfoText->localizationKey = "ingame.moves";
  inGame.modeText = &UiBuilder::Text(plate.GetTransform(), "Moves", "0", {0.5f, 0.65f}, {0, 0}, {250, 110}, 88);
  inGame.modeAnimator = &inGame.modeText->GetObject().AddComponent<engine::Animator>();

  // The kisses of the level, top middle: kiss icons land on it.
  auto& kisses = UiBuilder::Image(t, "KissPlate", {0.5f, 0.045f}, {0, 0}, {300, 190}, kPlate);
  auto& kissLabel = UiBuilder::Text(kisses.GetTransform(), "KissLabel", "", {0.5f, 0.25f}, {0, 0}, {300, 60}, 40);
  kissLabel.localizationKey = "ingame.kisses";
  inGame.kissText = &UiBuilder::Text(kisses.GetTransform(), "Kisses", "0", {0.5f, 0.65f}, {0, 0}, {300, 110}, 88);
  inGame.kissCounterTransform = &kisses.GetTransform();

  // The level number with its caption, top right, as the monitor shows them.
  auto& level = UiBuilder::Image(t, "LevelPlate", {0.86f, 0.045f}, {0, 0}, {250, 190}, kPlate);
  inGame.roundText = &UiBuilder::Text(level.GetTransform(), "LevelLabel", "", {0.5f, 0.25f}, {0, 0}, {250, 60}, 40);
  inGame.roundText->localizationKey = "ingame.level";
  inGame.roundNumberText =
      &UiBuilder::Text(level.GetTransform(), "LevelNumber", "", {0.5f, 0.65f}, {0, 0}, {250, 110}, 88);
  inGame.stageTextAnimator = &level.GetObject().AddComponent<engine::Animator>();

  // The combo: its multiplier over a bar that empties as the combo time runs out.
  auto& combo = UiBuilder::Image(t, "Combo", {0.5f, 0.125f}, {0, 0}, {260, 110}, {0, 0, 0, 0});
  inGame.comboSection = &combo.GetObject();
  inGame.comboText = &UiBuilder::Text(combo.GetTransform(), "ComboText", "", {0.5f, 0.4f}, {0, 0}, {260, 80}, 72);
  inGame.comboText->color = {1.0f, 0.85f, 0.2f, 1};
  inGame.comboTimerRenderer =
      &UiBuilder::Image(combo.GetTransform(), "ComboTimer", {0.5f, 0.92f}, {0, 0}, {240, 18}, {1.0f, 0.85f, 0.2f, 1});
  inGame.comboAnimator = &combo.GetObject().AddComponent<engine::Animator>();
  combo.GetObject().SetActive(false);

  inGame.goalText = &UiBuilder::Text(t, "GoalsLabel", "", {0.5f, 0.185f}, {0, 0}, {600, 60}, 44);
  inGame.goalText->localizationKey = "ingame.goals";
  inGame.goalText->color.a = 0;

  inGame.eventText = &UiBuilder::Text(t, "EventText", "", {0.5f, 0.45f}, {0, 0}, {1000, 200}, 88);
  inGame.eventText->GetObject().SetActive(false);

  // The strip the round's goal cards wait on before they fly to their slots.
  auto& strip = world.CreateObject("MissionShowSection", &t).AddComponent<engine::UiElement>();
  strip.anchorMin = strip.anchorMax = {0.5f, 0.5f};
  strip.sizeDelta = {1000, 260};
  strip.GetObject().SetActive(false);
  inGame.missionShowSection = &strip;
  static const engine::Template card("MissionUIShow", [](engine::SceneObject& object) {
    auto& element = object.AddComponent<engine::UiImage>();
    element.sizeDelta = {200, 240};
    element.color = {1, 1, 1, 0.92f};
    auto& show = object.AddComponent<Managers::Mission::MissionUIShow>();
    show.missionImage =
        &UiBuilder::Image(object.GetTransform(), "MissionImage", {0.5f, 0.38f}, {0, 0}, {150, 150}, {1, 1, 1, 1});
    show.missionText = &UiBuilder::Text(object.GetTransform(), "MissionText", "", {0.5f, 0.85f}, {0, 0}, {200, 70}, 56);
    show.missionText->color = {0.15f, 0.1f, 0.2f, 1};
    show.animator = &object.AddComponent<engine::Animator>();
  });
  inGame.missionUI = &card;

  // Flying icons and hammers live under their own parent, which holds nothing else.
  inGame.parent = &world.CreateObject("Effects", &t).AddComponent<engine::UiElement>().GetTransform();
  static const engine::Template kiss("KissImage", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {70, 70};
    image.color = kPink;
    image.sprite = "kiss";
  });
  static const engine::Template goal("MissionImage", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {90, 90};
  });
  static const engine::Template hammer("Hammer", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {160, 160};
    image.color = {0.75f, 0.55f, 0.35f, 1};
    image.sprite = "hammer";
  });
  inGame.kissImage = &kiss;
  inGame.missionImage = &goal;
  inGame.hammerObject = &hammer;
  inGame.cam = world.FindFirst<engine::Camera>();

  auto& settings = UiBuilder::Button(t, "SettingsButton", "II", {0.92f, 0.965f}, {0, 0}, {120, 120}, kGrey);
  Press(settings, engine::Callback<>::Of(&inGame, &InGameCanvasController::SettingsButtonPress));
  inGame.settingsButton = &settings.GetObject();
  return inGame;
}

Managers::Canvases::EndLevelCanvasController& BuildEndLevel(engine::World& world, engine::Transform& root) {
  using Managers::Canvases::EndLevelCanvasController;
  auto& end = ScreenObject<EndLevelCanvasController>(world, root, "EndLevel", CanvasType::EndLevel, 1);
  auto& t = end.GetTransform();
  UiBuilder::Panel(t, "Shade", kShade).raycastTarget = true;
  end.titleText = &UiBuilder::Text(t, "Title", "", {0.5f, 0.3f}, {0, 0}, {1000, 140}, 96);
  end.detailText = &UiBuilder::Text(t, "Detail", "", {0.5f, 0.4f}, {0, 0}, {1000, 100}, 56);
  auto& success = world.CreateObject("SuccessButtons", &t).AddComponent<engine::UiElement>();
  success.Stretch();
  Press(UiBuilder::Button(success.GetTransform(), "Continue", "CONTINUE", {0.5f, 0.6f}, {0, 0}, {600, 180}, kGreen),
        engine::Callback<>::Of(&end, &EndLevelCanvasController::ContinueButtonPress));
  end.successButtons = &success.GetObject();
  auto& fail = world.CreateObject("FailButtons", &t).AddComponent<engine::UiElement>();
  fail.Stretch();
  Press(UiBuilder::Button(fail.GetTransform(), "ExtraMoves", "+5 MOVES  150 GOLD", {0.5f, 0.55f}, {0, 0}, {800, 170},
                          kPink),
        engine::Callback<>::Of(&end, &EndLevelCanvasController::ExtraMovesForGoldButtonPress));
  Press(UiBuilder::Button(fail.GetTransform(), "GiveUp", "GIVE UP", {0.5f, 0.68f}, {0, 0}, {500, 150}, kGrey),
        engine::Callback<>::Of(&end, &EndLevelCanvasController::GiveUpButtonPress));
  end.failButtons = &fail.GetObject();
  return end;
}

}  // namespace

void BuildScreens(engine::World& world) {
  auto& root = world.CreateObject("Canvas");
  auto& manager = root.AddComponent<Managers::Canvases::CanvasManager>();
  auto& stage = BuildStage(world, root.GetTransform());
  auto& inGame = BuildInGame(world, root.GetTransform());
  auto& end = BuildEndLevel(world, root.GetTransform());
  auto& settings = ScreenObject<Managers::Canvases::SettingsCanvasController>(world, root.GetTransform(), "Settings",
                                                                              CanvasType::Settings, 2);
  auto& colorBlind = ScreenObject<Managers::Canvases::ColorBlindCanvasController>(
      world, root.GetTransform(), "ColorBlind", CanvasType::ColorBlind, 2);
  manager.canvases = {&end, &inGame, &settings, &colorBlind, &stage};
  manager.inGameCanvasController = &inGame;
  manager.endLevelCanvasController = &end;
  manager.stageCanvasController = &stage;
  engine::Localization::Apply(world);
}

}  // namespace app
