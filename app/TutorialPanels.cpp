#include "app/TutorialPanels.h"

#include <string>
#include <string_view>

#include "app/SceneSearch.h"
#include "gameplay/EnumNames.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/level/TutorialSectionController.h"
#include "platform/engine/SceneObject.h"
#include "screens/InGameCanvasController.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using Managers::Canvases::UiBuilder;
using Managers::Level::Tutorial::TutorialManager;
using Managers::Level::Tutorial::TutorialSectionController;
using Managers::Level::Tutorial::TutorialType;
using Managers::PowerUp::PowerUpType;

constexpr engine::Color kCard{0.10f, 0.08f, 0.22f, 0.88f};

struct Lesson {
  TutorialType type;
  const char* text;
  engine::Vec2 anchor;  // where the card sits
  bool takesTaps;       // a tap on it moves the lesson on
};

constexpr Lesson kLessons[] = {
    {TutorialType::FirstRound, "TAP TWO MEMBERS OF A COUPLE TO MATCH THEM", {0.5f, 0.2f}, false},
    {TutorialType::GoalsAndMissions, "THESE ARE YOUR MOVES AND YOUR GOALS\nTAP TO GO ON", {0.5f, 0.5f}, true},
    {TutorialType::Shuffle, "SHUFFLE MIXES THE STANDS\nTAP HERE, THEN TAP A MEMBER", {0.5f, 0.7f}, true},
    {TutorialType::Cupid, "CUPID TURNS A BLOCK INTO CUPIDS\nTAP HERE, THEN TAP A MEMBER", {0.5f, 0.7f}, true},
    {TutorialType::Seal, "THE SEAL BREAKS ICE, HONEY AND OBSTACLES\nTAP HERE, THEN TAP ONE", {0.5f, 0.7f}, true},
    // Under the monitor: the round's goals stay in sight.
    {TutorialType::FallInLove, "MEMBERS IN LOVE STAY IN LOVE UNTIL THE NEXT MATCH", {0.5f, 0.5f}, false},
};

engine::UiImage& Card(engine::Transform& parent, const std::string& name, const char* text, engine::Vec2 anchor) {
  auto& card = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
  card.anchorMin = card.anchorMax = anchor;
  card.sizeDelta = {960, 240};
  card.color = kCard;
  // The lesson's text in the selected language; the card's name is its key.
  UiBuilder::Text(card.GetTransform(), "Text", text, {0.5f, 0.5f}, {0, 0}, {920, 220}, 46).localizationKey =
      "tutorial." + name;
  card.GetObject().SetActive(false);
  return card;
}

}  // namespace

void BuildTutorialPanels(engine::World& world, TutorialManager& tutorial,
                         Managers::PowerUp::PowerUpController& powerUps) {
  tutorial.powerUpController = &powerUps;
  auto* inGame = FindAnywhere<Managers::Canvases::InGameCanvasController>(world);
  engine::Transform* root = inGame && inGame->GetTransform().Parent() ? inGame->GetTransform().Parent() : nullptr;
  auto& canvasObject = world.CreateObject("Tutorial", root);
  // The lessons belong to play: a screen over the game (the level's end, the settings) hides them
  // and keeps their taps, and they come back as they were when play goes on.
  auto& canvas = UiBuilder::Canvas(canvasObject, 1);
  if (inGame) inGame->AddOverlay(canvas);
  engine::Transform& t = canvasObject.GetTransform();
  for (const Lesson& lesson : kLessons) {
    auto& card = Card(t, std::string(Managers::EnumName(lesson.type)), lesson.text, lesson.anchor);
    card.raycastTarget = lesson.takesTaps;
    auto& section = card.GetObject().AddComponent<TutorialSectionController>();
    section.type = lesson.type;
    tutorial.tutorialSections.push_back(&section);
    if (lesson.type == TutorialType::FirstRound) {
      // A finger slides from the first member of the couple to the second, the ring with it.
      auto& mask = world.CreateObject("Mask", &card.GetTransform()).AddComponent<engine::UiImage>();
      mask.anchorMin = mask.anchorMax = {0.5f, 1.6f};
      mask.anchoredPosition = {-200, 0};
      mask.sizeDelta = {180, 180};
      mask.color = {1, 1, 1, 0.25f};
      tutorial.firstTutorialMaskTransform = &mask;
      tutorial.targetTutorialMaskTransformPos = {200, 0};
      auto& guide = UiBuilder::Text(card.GetTransform(), "Guide", "TAP", {0.5f, 1.6f}, {0, 0}, {180, 90}, 56);
      guide.localizationKey = "tutorial.tap";
      guide.color = {1.0f, 0.85f, 0.2f, 1};
      tutorial.firstTutorialTransform = &guide.GetTransform();
      tutorial.targetTutorialTransformPos = {200, 0, 0};
    }
  }
  tutorial.missionSection = &Card(t, "Missions", "REACH EVERY GOAL BEFORE THE MOVES RUN OUT", {0.5f, 0.5f}).GetObject();

  // What a round may hide: each power-up's button, with its lock in its place, and the moves.
  const engine::Transform* bar = inGame ? inGame->GetTransform().Find("PowerUps") : nullptr;
  const auto child = [&](std::string_view name) {
    const engine::Transform* found = bar ? bar->Find(name) : nullptr;
    return found ? &found->Object() : nullptr;
  };
  const auto group = [&](PowerUpType type, std::vector<engine::SceneObject*>& shown, engine::SceneObject*& lock) {
    const std::string name(Managers::EnumName(type));
    if (engine::SceneObject* button = child(name)) shown.push_back(button);
    lock = child(name + "Lock");
  };
  group(PowerUpType::Shuffle, tutorial.powerUpShuffle, tutorial.powerUpShuffleLockObject);
  group(PowerUpType::CupidArrow, tutorial.powerUpCupid, tutorial.powerUpCupidLockObject);
  group(PowerUpType::Seal, tutorial.powerUpSeal, tutorial.powerUpSealLockObject);
  // The moves counter with its plate.
  if (inGame && inGame->modeText) {
    engine::Transform* plate = inGame->modeText->GetTransform().Parent();
    tutorial.movesAndMissions.push_back(plate && plate != &inGame->GetTransform() ? &plate->Object()
                                                                                  : &inGame->modeText->GetObject());
  }
}

}  // namespace app
