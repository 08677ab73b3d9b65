/*
 * Builds the game's screens under one "Canvas" object and wires them to their controllers. Each
 * build function makes a hidden screen, places its parts by anchors that are shares of the
 * parent's size, stores pointers to those parts in the controller's fields and binds the buttons
 * to the controller's methods. BuildScreens runs them in turn, lists the results in the
 * CanvasManager and then fills in the captions. The camera, its rig and the mission manager have
 * to be in the world beforehand, because the in-game screen looks them up once, while it is built.
 */
#include "app/ScreensScene.h"

#include "app/ScreenParts.h"
#include "app/SettingsScreens.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionSection.h"
#include "gameplay/features/MissionUIShow.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/UiWorldAnchor.h"
#include "screens/CameraMover.h"
#include "screens/CanvasManager.h"
#include "screens/EndLevelCanvasController.h"
#include "screens/GoldPriceNotice.h"
#include "screens/InGameCanvasController.h"
#include "screens/StageCanvas.h"
#include "screens/UiBuilder.h"
#include "screens/effects/HammerSwing.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
using Managers::Canvases::CanvasType;
using Managers::Canvases::UiBuilder;
using namespace screen_parts;

constexpr Color kPlate{0.1f, 0.08f, 0.22f, 0.7f};
constexpr Color kGold{0.95f, 0.72f, 0.2f, 1};

// The "gold" caption under a gold price, and the notice that tells the player what it costs.
Managers::Canvases::GoldPriceNotice& GoldPrice(engine::UiButton& button, engine::UiText& price, Vec2 captionAnchor) {
  // The notice sits on the button's own object and keeps pointers to two texts: the price, which
  // the caller has already made, and the unit, made here. They are separate so that the unit can
  // be translated while the number has no localization key.
  auto& notice = button.GetObject().AddComponent<Managers::Canvases::GoldPriceNotice>();
  notice.price = &price;
  notice.caption =
      &Caption(button.GetTransform(), "PriceUnit", "gold", captionAnchor, {380, 56}, engine::UiText::kLeastFontSize);
  return notice;
}

// An offer button: what it gives, large, over what it costs (in gold, or a video). A gold offer
// fills `price` and `notice`.
engine::UiButton& OfferButton(engine::Transform& parent, const std::string& name, Vec2 anchor, Color color,
                              engine::UiText*& amount, engine::UiText** price,
                              Managers::Canvases::GoldPriceNotice** notice = nullptr) {
  auto& button = UiBuilder::Button(parent, name, "", anchor, {0, 0}, {380, 250}, color);
  // The builder gives each button a text of its own, which the amount and price replace here. It
  // is looked up before "Amount" is added, so the search cannot land on the new text and hide that
  // instead.
  button.GetObject().GetComponentInChildren<engine::UiText>(true)->GetObject().SetActive(false);
  amount = &UiBuilder::Text(button.GetTransform(), "Amount", "", {0.5f, 0.3f}, {0, 0}, {380, 100}, 84);
  // `price` decides the kind of offer. A caller that passes it must pass `notice` too, since both
  // are written through; for a video offer both stay null and only `amount` is filled.
  if (price) {
    *price = &UiBuilder::Text(button.GetTransform(), "Price", "", {0.5f, 0.63f}, {0, 0}, {380, 64}, 52);
    *notice = &GoldPrice(button, **price, {0.5f, 0.85f});
  } else {
    // A video has no number to fill in, so its "Price" is a fixed, translated caption and no
    // pointer to it is handed back.
    Caption(button.GetTransform(), "Price", "end.watchVideo", {0.5f, 0.72f}, {360, 100},
            engine::UiText::kLeastFontSize);
  }
  return button;
}

Managers::Canvases::StageCanvas& BuildStage(engine::World& world, engine::Transform& root) {
  using Managers::Canvases::StageCanvas;
  // ScreenObject returns the screen already hidden, so everything below is added to an inactive
  // object. Code that looks for a screen after this has to use a search that visits hidden
  // objects, as BuildPowerUpBar does with FindAnywhere.
  auto& stage = ScreenObject<StageCanvas>(world, root, "Stage", CanvasType::Stage, 0);
  auto& t = stage.GetTransform();
  UiBuilder::Panel(t, "Shade", {0.08f, 0.1f, 0.25f, 0.6f});

  // Gold and lives across the top.
  auto& gold = UiBuilder::Image(t, "GoldPlate", {0.22f, 0.05f}, {0, 0}, {360, 150}, kPlate);
  Caption(gold.GetTransform(), "GoldLabel", "stage.gold", {0.5f, 0.27f}, {360, 56}, engine::UiText::kLeastFontSize)
      .color = kGold;
  // The number is a plain text without a localization key, unlike the label above it: its value is
  // the controller's to write, not the language tables'.
  stage.goldText = &UiBuilder::Text(gold.GetTransform(), "Gold", "0", {0.5f, 0.67f}, {0, 0}, {360, 90}, 72);
  auto& lives = UiBuilder::Image(t, "LivesPlate", {0.78f, 0.05f}, {0, 0}, {360, 150}, kPlate);
  Caption(lives.GetTransform(), "LivesLabel", "stage.lives", {0.5f, 0.27f}, {360, 56}, engine::UiText::kLeastFontSize)
      .color = kPink;
  stage.heartText = &UiBuilder::Text(lives.GetTransform(), "Lives", "5", {0.5f, 0.67f}, {0, 0}, {360, 90}, 72);

  // The page: the stage's name over its stadium, with its marks and the page buttons beside it.
  stage.stageText = &UiBuilder::Text(t, "StageName", "", {0.5f, 0.15f}, {0, 0}, {1000, 130}, 92);
  // On a canvas 1920 high the stadium's centre is at 960 - 280 = 680, level with the page buttons
  // at 0.355 * 1920, about 682. Moving one means moving the other.
  stage.stadiumImage = &UiBuilder::Image(t, "Stadium", {0.5f, 0.5f}, {0, -280}, {760, 520}, {1, 1, 1, 1});
  auto& stadium = stage.stadiumImage->GetTransform();
  auto& lock = UiBuilder::Image(stadium, "Lock", {0.5f, 0.42f}, {0, 0}, {200, 200}, {0.85f, 0.85f, 0.9f, 1});
  lock.sprite = "lock";
  // The marks are children of the stadium image, so they move with it. The controller gets the
  // lock and its caption as separate pointers, as it does the tick and its caption, so each can be
  // switched by itself.
  stage.lockObject = &lock.GetObject();
  stage.lockedStadiumText = &Caption(stadium, "LockedText", "stage.locked", {0.5f, 0.78f}, {700, 90}, 64);
  auto& done = UiBuilder::Image(stadium, "Complete", {0.88f, 0.14f}, {0, 0}, {130, 130}, kGreen);
  done.sprite = "tick";
  stage.completeObject = &done.GetObject();
  stage.finishedStadiumText = &Caption(stadium, "FinishedText", "stage.completed", {0.5f, 0.88f}, {700, 90}, 60);
  stage.finishedStadiumText->color = kGreen;
  // The callback holds the controller's address. That holds up because the button is a descendant
  // of the controller's own object.
  Press(UiBuilder::Button(t, "BeforeStage", "<", {0.07f, 0.355f}, {0, 0}, {110, 200}, kGrey),
        engine::Callback<>::Of(&stage, &StageCanvas::BeforeStageButtonPress));
  Press(UiBuilder::Button(t, "NextStage", ">", {0.93f, 0.355f}, {0, 0}, {110, 200}, kGrey),
        engine::Callback<>::Of(&stage, &StageCanvas::NextStageButtonPress));

  // The next level and the progress through the current stage, filled by flying kisses.
  Caption(t, "LevelLabel", "stage.level", {0.5f, 0.56f}, {600, 60}, 48);
  stage.levelText = &UiBuilder::Text(t, "Level", "", {0.5f, 0.605f}, {0, 0}, {600, 110}, 100);
  auto& slider = world.CreateObject("KissSlider", &t).AddComponent<engine::UiSlider>();
  slider.anchorMin = slider.anchorMax = {0.47f, 0.675f};
  slider.sizeDelta = {760, 70};
  slider.color = kPink;
  // This is a progress bar and not a control: the player cannot drag it, and it takes no presses.
  slider.interactable = false;
  slider.raycastTarget = false;
  stage.kissSlider = &slider;
  // The lips stand just past the bar's right end, at the same height. On a canvas 1080 wide the
  // bar runs from about 128 to 888 (0.47 * 1080, plus and minus 380), and the lips from about 890
  // to 1010.
  auto& lips = UiBuilder::Image(t, "KissTarget", {0.88f, 0.675f}, {0, 0}, {120, 120}, kPink);
  lips.sprite = "lips";
  stage.kissFillUIDestinationPoint = &lips;
  stage.lipAnimator = &lips.GetObject().AddComponent<engine::Animator>();
  Caption(t, "ProgressHint", "stage.progress", {0.5f, 0.72f}, {960, 100}, engine::UiText::kLeastFontSize).color = {
      1, 1, 1, 0.75f};
  // The stage keeps only a pointer to the template, so it is static and outlives this function. It
  // is made once and shared by every later build, which is why its function captures nothing from
  // the world or the stage.
  static const engine::Template kiss("StageKissImage", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {64, 64};
    image.color = kPink;
    image.sprite = "kiss";
  });
  stage.kissImage = &kiss;

  Press(CaptionButton(t, "PlayButton", "stage.play", {0.5f, 0.82f}, {600, 200}, kGreen),
        engine::Callback<>::Of(&stage, &StageCanvas::PlayButtonPress));
  Press(UiBuilder::Button(t, "SettingsButton", "II", {0.9f, 0.95f}, {0, 0}, {120, 120}, kGrey),
        engine::Callback<>::Of(&stage, &StageCanvas::SettingsButtonPress));

  // The lives offer: lives for gold, a life for a video, or close.
  auto& offer = Dialog(t, "LivesOffer", {900, 820});
  auto& o = offer.GetTransform();
  Caption(o, "Title", "stage.outOfLives", {0.5f, 0.12f}, {860, 110}, 76).color = kPink;
  Caption(o, "Detail", "stage.outOfLives.detail", {0.5f, 0.26f}, {820, 80}, 44);
  // Both offers are 380 wide in a box of 900. Anchored at 0.28 and 0.72 they span 62 to 442 and
  // 458 to 838, which leaves 16 between them; a wider button would make them overlap.
  auto& buyLives = OfferButton(o, "BuyLives", {0.28f, 0.56f}, kGold, stage.extraHealthAmountWithGoldText,
                               &stage.goldForExtraHealthAmountText, &stage.extraHealthGoldNotice);
  Press(buyLives, engine::Callback<>::Of(&stage, &StageCanvas::ExtraMoveGoldButtonPress));
  Press(OfferButton(o, "LifeForVideo", {0.72f, 0.56f}, kBlue, stage.extraHealthAmountWithAdText, nullptr),
        engine::Callback<>::Of(&stage, &StageCanvas::ExtraMoveAdButtonPress));
  Press(UiBuilder::Button(o, "Close", "X", {0.5f, 0.86f}, {0, 0}, {160, 140}, kGrey),
        engine::Callback<>::Of(&stage, &StageCanvas::ExtraMoveCancelButtonPress));
  // Dialog returns the box, but the offer is opened and closed by its parent, the shade. Switching
  // only the box would leave the shade as it was, hidden or still taking every press.
  stage.extraMoveUI = o.Parent() ? &o.Parent()->Object() : nullptr;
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
  // The plate and the number on it have an animator each, so they can move independently. The
  // plate's is off from the start, and the plate rests until something enables it.
  inGame.modeBackgroundAnimator->SetEnabled(false);
  inGame.modeInfoText = &UiBuilder::Text(plate.GetTransform(), "MovesLabel", "", {0.5f, 0.25f}, {0, 0}, {250, 60},
                                         engine::UiText::kLeastFontSize);
  inGame.modeInfoText->localizationKey = "ingame.moves";
  inGame.modeText = &UiBuilder::Text(plate.GetTransform(), "Moves", "0", {0.5f, 0.65f}, {0, 0}, {250, 110}, 88);
  inGame.modeAnimator = &inGame.modeText->GetObject().AddComponent<engine::Animator>();

  // The kisses of the level, top middle: kiss icons land on it.
  auto& kisses = UiBuilder::Image(t, "KissPlate", {0.5f, 0.045f}, {0, 0}, {300, 190}, kPlate);
  auto& kissLabel = UiBuilder::Text(kisses.GetTransform(), "KissLabel", "", {0.5f, 0.25f}, {0, 0}, {300, 60},
                                    engine::UiText::kLeastFontSize);
  kissLabel.localizationKey = "ingame.kisses";
  inGame.kissText = &UiBuilder::Text(kisses.GetTransform(), "Kisses", "0", {0.5f, 0.65f}, {0, 0}, {300, 110}, 88);
  inGame.kissCounterTransform = &kisses.GetTransform();

  // The level number with its caption, top right, as the monitor shows them.
  auto& level = UiBuilder::Image(t, "LevelPlate", {0.86f, 0.045f}, {0, 0}, {250, 190}, kPlate);
  // roundText is the translated caption and roundNumberText the level number itself; writing the
  // number to the first would overwrite the caption.
  inGame.roundText = &UiBuilder::Text(level.GetTransform(), "LevelLabel", "", {0.5f, 0.25f}, {0, 0}, {250, 60},
                                      engine::UiText::kLeastFontSize);
  inGame.roundText->localizationKey = "ingame.level";
  inGame.roundNumberText =
      &UiBuilder::Text(level.GetTransform(), "LevelNumber", "", {0.5f, 0.65f}, {0, 0}, {250, 110}, 88);
  inGame.stageTextAnimator = &level.GetObject().AddComponent<engine::Animator>();

  // The combo under the monitor: its multiplier over a bar that empties as the combo time runs out.
  auto& combo = UiBuilder::Image(t, "Combo", {0.5f, 0.447f}, {0, 0}, {260, 110}, {0, 0, 0, 0});
  inGame.comboSection = &combo.GetObject();
  inGame.comboText = &UiBuilder::Text(combo.GetTransform(), "ComboText", "", {0.5f, 0.4f}, {0, 0}, {260, 80}, 72);
  inGame.comboText->color = {1.0f, 0.85f, 0.2f, 1};
  inGame.comboTimerRenderer =
      &UiBuilder::Image(combo.GetTransform(), "ComboTimer", {0.5f, 0.92f}, {0, 0}, {240, 18}, {1.0f, 0.85f, 0.2f, 1});
  inGame.comboAnimator = &combo.GetObject().AddComponent<engine::Animator>();
  combo.GetObject().SetActive(false);

  inGame.goalText = &UiBuilder::Text(t, "GoalsLabel", "", {0.5f, 0.185f}, {0, 0}, {600, 60}, 44);
  inGame.goalText->localizationKey = "ingame.goals";
  // The caption starts transparent rather than switched off: its object stays active, and raising
  // the alpha is enough to show it.
  inGame.goalText->color.a = 0;
  // The caption stands over the goal slots on the monitor, wherever the camera shows it.
  if (const auto* rig = world.FindFirst<Managers::Camera::CameraMover>(); rig && rig->monitorTransform) {
    // The anchor is added only when there is a rig with a monitor. Otherwise the caption stays
    // where its own anchor puts it, 0.185 of the way down the screen.
    auto& anchor = inGame.goalText->GetObject().AddComponent<engine::UiWorldAnchor>();
    anchor.target = &rig->monitorTransform->Object();
    anchor.offset = {0, 0.88f, 0};
  }

  inGame.eventText = &UiBuilder::Text(t, "EventText", "", {0.5f, 0.45f}, {0, 0}, {1000, 200}, 88);
  inGame.eventText->GetObject().SetActive(false);

  // The strip the round's goal cards wait on before they fly to their slots.
  auto& strip = world.CreateObject("MissionShowSection", &t).AddComponent<engine::UiElement>();
  // The strip has no picture, only a size. At 1000 wide it has room for five of the 200-wide cards
  // below side by side, and at 260 high it leaves 20 over their 240.
  strip.anchorMin = strip.anchorMax = {0.5f, 0.5f};
  strip.sizeDelta = {1000, 260};
  strip.GetObject().SetActive(false);
  inGame.missionShowSection = &strip;
  // The function fills in whichever object it is given, so the pointers set on `show` lead to that
  // same card's picture and text and not to parts shared between cards.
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
  // Only the size is set. Unlike the kiss, a goal icon gets no fixed picture from its template.
  static const engine::Template goal("MissionImage", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {90, 90};
  });
  // The hammer turns about its grip, low in the middle of its picture.
  static const engine::Template hammer("Hammer", [](engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.sizeDelta = {200, 200};
    // The pivot is 0.92 * 200 = 184 units below the top of the picture, 16 above its bottom edge.
    // Turning the object about it swings the head while the grip stays in place.
    image.pivot = {0.5f, 0.92f};
    image.sprite = "hammer";
    object.AddComponent<Managers::Canvases::HammerSwing>();
  });
  inGame.kissImage = &kiss;
  inGame.missionImage = &goal;
  inGame.hammerObject = &hammer;
  // Looked up once and kept: without a camera in the world at this point, cam stays null. The goal
  // slots below are likewise copied from the mission manager as it is now, with null sections
  // skipped, so later changes to its list do not reach this screen.
  inGame.cam = world.FindFirst<engine::Camera>();
  // The goal slots stand in the stadium under the monitor; the round's cards fly to them.
  if (const auto* missions = world.FindFirst<Managers::Mission::MissionManager>())
    for (Managers::Mission::MissionSection* section : missions->missionSections)
      if (section) inGame.missionSections.push_back(&section->GetObject());

  auto& settings = UiBuilder::Button(t, "SettingsButton", "II", {0.955f, 0.965f}, {0, 0}, {90, 110}, kGrey);
  Press(settings, engine::Callback<>::Of(&inGame, &InGameCanvasController::SettingsButtonPress));
  inGame.settingsButton = &settings.GetObject();
  return inGame;
}

// Each of the four dialogs comes out of Dialog hidden. Opening this screen therefore shows none of
// them by itself; the controller has to switch on the one it wants through the pointers stored
// here.
Managers::Canvases::EndLevelCanvasController& BuildEndLevel(engine::World& world, engine::Transform& root) {
  using Managers::Canvases::EndLevelCanvasController;
  using End = EndLevelCanvasController;
  // Order 1 puts this canvas above the in-game screen, which is built at order 0, so the dialogs
  // lie over the level.
  auto& end = ScreenObject<EndLevelCanvasController>(world, root, "EndLevel", CanvasType::EndLevel, 1);
  auto& t = end.GetTransform();
  // Goes from a dialog's box to the shade around it, the object that has to be switched to open or
  // close the dialog. The parent is not checked for null because Dialog makes each box as a child
  // of its shade.
  const auto panelOf = [](engine::UiImage& box) { return &box.GetTransform().Parent()->Object(); };

  // A won level: its gold, doubled for a video, or continue.
  auto& success = Dialog(t, "SuccessUI", {900, 900});
  auto& s = success.GetTransform();
  end.levelTextForSuccess = &Caption(s, "Title", "end.levelComplete", {0.5f, 0.12f}, {860, 120}, 80);
  end.levelTextForSuccess->color = kGreen;
  Caption(s, "RewardLabel", "end.reward", {0.5f, 0.3f}, {800, 70}, 48).color = kGold;
  end.getGoldText = &UiBuilder::Text(s, "Gold", "0", {0.5f, 0.43f}, {0, 0}, {800, 150}, 130);
  end.getGoldText->color = kGold;
  Press(CaptionButton(s, "DoubleReward", "end.doubleGold", {0.5f, 0.66f}, {640, 150}, kBlue),
        engine::Callback<>::Of(&end, &End::DoubleRewardAdButtonPress));
  // A win continues through NextLevelButtonPressSuccess. The similar NextLevelButtonPress belongs
  // to "GiveUp" in the last dialog, so the two must not be swapped.
  Press(CaptionButton(s, "Continue", "end.continue", {0.5f, 0.86f}, {640, 150}, kGreen),
        engine::Callback<>::Of(&end, &End::NextLevelButtonPressSuccess));
  end.successUI = panelOf(success);

  // Out of moves, once a level: moves for gold or a video, or no thanks.
  auto& moves = Dialog(t, "ExtraMoveUI", {900, 900});
  auto& m = moves.GetTransform();
  Caption(m, "Title", "end.outOfMoves", {0.5f, 0.11f}, {860, 120}, 80).color = kPink;
  end.extraMoveDetailText = &Caption(m, "Detail", "end.outOfMoves.detail", {0.5f, 0.25f}, {820, 110}, 44);
  // The number and its unit are two texts, so only the unit is translated and the controller can
  // write the bare number.
  end.extraMoveAmountText = &UiBuilder::Text(m, "Amount", "", {0.42f, 0.42f}, {0, 0}, {300, 150}, 130);
  Caption(m, "AmountUnit", "end.moves", {0.64f, 0.43f}, {300, 80}, 56);
  auto& forGold = UiBuilder::Button(m, "MovesForGold", "", {0.28f, 0.64f}, {0, 0}, {380, 170}, kGold);
  // As in OfferButton, the builder's own text is hidden before "Price" is added. The button is put
  // together by hand because the amount stands above both offers in the dialog and not on each
  // button.
  forGold.GetObject().GetComponentInChildren<engine::UiText>(true)->GetObject().SetActive(false);
  end.goldForExtraMoveAmountText =
      &UiBuilder::Text(forGold.GetTransform(), "Price", "", {0.5f, 0.38f}, {0, 0}, {380, 90}, 72);
  // The price text has to be made first: the notice keeps a pointer to it.
  end.extraMoveGoldNotice = &GoldPrice(forGold, *end.goldForExtraMoveAmountText, {0.5f, 0.78f});
  Press(forGold, engine::Callback<>::Of(&end, &End::ExtraMoveWithGoldButtonPress));
  Press(CaptionButton(m, "MovesForVideo", "end.watchVideo", {0.72f, 0.64f}, {380, 170}, kBlue),
        engine::Callback<>::Of(&end, &End::ExtraMoveWithAdButtonPress));
  Press(CaptionButton(m, "NoThanks", "end.noThanks", {0.5f, 0.85f}, {560, 140}, kGrey),
        engine::Callback<>::Of(&end, &End::ExtraMoveContinueButtonPress));
  end.extraMoveUI = panelOf(moves);

  // The failure notice.
  auto& failure = Dialog(t, "FailureUI", {900, 640});
  auto& f = failure.GetTransform();
  end.levelTextForFailure = &Caption(f, "Title", "end.levelFailed", {0.5f, 0.18f}, {860, 120}, 80);
  end.levelTextForFailure->color = kPink;
  Caption(f, "Detail", "end.levelFailed.detail", {0.5f, 0.42f}, {820, 100}, 48);
  Press(CaptionButton(f, "Continue", "end.continue", {0.5f, 0.75f}, {560, 150}, kGreen),
        engine::Callback<>::Of(&end, &End::ContinueLoseButtonPress));
  end.failureUI = panelOf(failure);

  // Keep the life: lives for gold or a video end the level without charging one; or give up.
  auto& health = Dialog(t, "ExtraHealthUI", {900, 960});
  auto& h = health.GetTransform();
  Caption(h, "Title", "end.keepYourLife", {0.5f, 0.1f}, {860, 120}, 80).color = kPink;
  Caption(h, "Detail", "end.keepYourLife.detail", {0.5f, 0.25f}, {820, 130}, 44);
  // The same kind of offer as on the stage screen, but it fills this controller's own fields. The
  // two screens share no texts, so a price or amount has to be written on each.
  auto& livesForGold = OfferButton(h, "LivesForGold", {0.28f, 0.52f}, kGold, end.extraHealthAmountWithGoldText,
                                   &end.goldForExtraHealthAmountText, &end.extraHealthGoldNotice);
  Press(livesForGold, engine::Callback<>::Of(&end, &End::ExtraHealthGoldButtonPress));
  Press(OfferButton(h, "LifeForVideo", {0.72f, 0.52f}, kBlue, end.extraHealthAmountWithAdText, nullptr),
        engine::Callback<>::Of(&end, &End::ExtraLifeAdButtonPress));
  Press(CaptionButton(h, "GiveUp", "end.giveUp", {0.5f, 0.86f}, {560, 140}, kGrey),
        engine::Callback<>::Of(&end, &End::NextLevelButtonPress));
  end.extraHealthUI = panelOf(health);
  return end;
}

}  // namespace

// Called once the level's objects are in the world, and before BuildPowerUpBar, which hangs its
// bar on the in-game screen made here.
void BuildScreens(engine::World& world) {
  auto& root = world.CreateObject("Canvas");
  auto& manager = root.AddComponent<Managers::Canvases::CanvasManager>();
  auto& stage = BuildStage(world, root.GetTransform());
  auto& inGame = BuildInGame(world, root.GetTransform());
  auto& end = BuildEndLevel(world, root.GetTransform());
  auto& settings = BuildSettings(world, root.GetTransform());
  auto& colorBlind = BuildColorBlind(world, root.GetTransform());
  // The list is what a walk over the screens sees: UiState reports only canvases that are in it,
  // so a new screen has to be added here as well as built. The named fields below point to the
  // same controllers for direct access; the settings screen is reached through the list alone.
  manager.canvases = {&end, &inGame, &settings, &colorBlind, &stage};
  manager.inGameCanvasController = &inGame;
  manager.endLevelCanvasController = &end;
  manager.colorBlindCanvasController = &colorBlind;
  manager.stageCanvasController = &stage;
  // Comes last because captions are built with a key and an empty text; a caption added after this
  // call would have to be filled in separately.
  engine::Localization::Apply(world);
}

}  // namespace app
