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
#include "platform/engine/UiWorldAnchor.h"
#include "screens/InGameCanvasController.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using Managers::Canvases::UiBuilder;
using Managers::Level::Tutorial::TutorialManager;
using Managers::Level::Tutorial::TutorialSectionController;
using Managers::Level::Tutorial::TutorialType;
using Managers::PowerUp::PowerUpType;

// Nearly opaque: the monitor's chains behind would show through a card's text.
constexpr engine::Color kCard{0.10f, 0.08f, 0.22f, 0.96f};
constexpr engine::Color kGuide{1.0f, 0.85f, 0.2f, 1};
// Every card sits above the stands, between the counters along the top and the monitor: over no
// seat, no counter, and off the monitor, where the kisses play.
constexpr float kCardCentreY = 277;
constexpr engine::Vec2 kCardSize{900, 170};

struct Lesson {
  TutorialType type;
  const char* text;
  bool takesTaps;  // a tap on it moves the lesson on
};

constexpr Lesson kLessons[] = {
    {TutorialType::FirstRound, "TAP TWO MEMBERS OF A COUPLE TO MATCH THEM", false},
    {TutorialType::GoalsAndMissions, "THESE ARE YOUR MOVES AND YOUR GOALS\nTAP TO GO ON", true},
    {TutorialType::Shuffle, "SHUFFLE MIXES THE STANDS\nTAP HERE, THEN TAP A MEMBER", true},
    {TutorialType::Cupid, "CUPID TURNS A BLOCK INTO CUPIDS\nTAP HERE, THEN TAP A MEMBER", true},
    {TutorialType::Seal, "THE SEAL BREAKS ICE, HONEY AND OBSTACLES\nTAP HERE, THEN TAP ONE", true},
    {TutorialType::FallInLove, "MEMBERS IN LOVE STAY IN LOVE UNTIL THE NEXT MATCH", false},
};

engine::UiImage& Card(engine::Transform& parent, const std::string& name, const char* text) {
  auto& card = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
  card.anchorMin = card.anchorMax = {0.5f, 0};
  card.anchoredPosition = {0, kCardCentreY};
  card.sizeDelta = kCardSize;
  card.color = kCard;
  // The lesson's text in the selected language; the card's name is its key.
  UiBuilder::Text(card.GetTransform(), "Text", text, {0.5f, 0.5f}, {0, 0}, kCardSize - engine::Vec2{40, 20},
                  engine::UiText::kLeastFontSize)
      .localizationKey = "tutorial." + name;
  card.GetObject().SetActive(false);
  return card;
}

// The first lesson's guide: an arrow under the seat it means, pointing up at it, and a ring round
// the seat. Both follow a point in the stadium that the lesson puts on the seat and slides to the
// next one (the guide of TutorialManager).
void BuildGuide(engine::World& world, engine::UiImage& card, TutorialManager& tutorial) {
  auto& origin = world.CreateObject("FirstTutorialGuide");
  auto& point = world.CreateObject("Point", &origin.GetTransform());
  tutorial.firstTutorialTransform = &point.GetTransform();
  auto& arrow = UiBuilder::Image(card.GetTransform(), "Guide", {0.5f, 0.5f}, {0, 0}, {100, 120}, kGuide);
  arrow.sprite = "arrow_up";
  arrow.pivot = {0.5f, 0};  // the tip
  auto& follow = arrow.GetObject().AddComponent<engine::UiWorldAnchor>();
  follow.target = &point;
  follow.offset = {0, -0.2f, -0.45f};  // at the seat's front edge
  auto& ring = UiBuilder::Image(arrow.GetTransform(), "Ring", {0.5f, 0}, {0, -95}, {190, 190}, kGuide);
  ring.sprite = "ring";
  tutorial.firstTutorialMaskTransform = &ring;
  tutorial.targetTutorialMaskTransformPos = ring.anchoredPosition;  // it stays round the guide's seat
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
    auto& card = Card(t, std::string(Managers::EnumName(lesson.type)), lesson.text);
    card.raycastTarget = lesson.takesTaps;
    auto& section = card.GetObject().AddComponent<TutorialSectionController>();
    section.type = lesson.type;
    tutorial.tutorialSections.push_back(&section);
    if (lesson.type == TutorialType::FirstRound) BuildGuide(world, card, tutorial);
  }
  tutorial.missionSection = &Card(t, "Missions", "REACH EVERY GOAL BEFORE THE MOVES RUN OUT").GetObject();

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
