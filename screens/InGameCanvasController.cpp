/*
 * Turns gameplay calls into changes on the display: texts and animator triggers change at once,
 * while flights, fades and timers run as routines that advance by frame time. Gameplay points are
 * first converted to canvas points, then icons are made under one parent and moved there. Icons,
 * cards and hammers are held through weak handles, because a round change or a closing screen can
 * destroy them between two steps of a routine. Closing stops the routines before it destroys the
 * icons and cards.
 */
#include "screens/InGameCanvasController.h"

#include <algorithm>
#include <cmath>

#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionOnPlayData.h"
#include "gameplay/features/MissionSection.h"
#include "gameplay/features/MissionUIShow.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StageData.h"
#include "gameplay/level/TutorialManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"
#include "screens/effects/HammerSwing.h"

namespace Managers::Canvases {
namespace {

constexpr const char* kOrigin = "_origin";
constexpr float kMissionCardGap = 30;  // between two goal cards on the strip, in canvas units

float FrameTime(const engine::Component& component) {
  return static_cast<float>(component.GetWorld().Time().DeltaTime());
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetObject().SetActive(active);
}

}  // namespace

const int InGameCanvasController::Combo = engine::Animator::StringToHash("combo");
const int InGameCanvasController::Play = engine::Animator::StringToHash("play");
const int InGameCanvasController::Trigger = engine::Animator::StringToHash("trigger");

// The combo timer starts in its run-out state, 1, and the level caption follows after the opening
// delay of 2 s.
void InGameCanvasController::SpecialEnabling() {
  TextColorChange();
  SetOrigin(1);
  SetActive(settingsButton, true);
  StartRoutine(LevelToRoundTextNumerator(true));
}

void InGameCanvasController::SpecialDisabling() {
  // Stopped first, so that no flight, fade or caption goes on working with the objects destroyed
  // below. Hammers are left to ClearHammers and ClearDestinationImages.
  StopAllRoutines();
  // Hides the combo and puts its timer back to 1; the call is also recorded in ComboIndications as
  // -1.
  ComboIndicator(-1, 0);
  // Weak handles: an icon already gone is skipped, and none is destroyed twice.
  for (const auto& icon : _destinationImages)
    if (icon) GetWorld().Destroy(icon->GetObject());
  for (const auto& card : _missionUIShows)
    if (card) GetWorld().Destroy(card->GetObject());
  _destinationImages.clear();
  _missionUIShows.clear();
  SetActive(settingsButton, false);
}

void InGameCanvasController::OnFrame() {
  if (!modeBackground) return;
  // Remembered once, before the first pulse is written; taken later, it could be a reddened colour
  // and the plate would never return to its own.
  if (!_plateColor) _plateColor = modeBackground->color;
  if (!modeBackgroundAnimator || !modeBackgroundAnimator->Enabled()) {
    modeBackground->color = *_plateColor;
    return;
  }
  // The sine is moved from -1..1 to 0..1 and beats 1.5 times a second. At game time 0 the mix is
  // 0.5, at 1/6 s it is 1 and the plate fully red, at 1/2 s it is 0 and the plate has its own
  // colour.
  const double beat = std::sin(GetWorld().Time().GameTime() * 6.283185 * 1.5) * 0.5 + 0.5;
  modeBackground->color =
      engine::Lerp(*_plateColor, engine::Color{0.9f, 0.15f, 0.25f, 0.95f}, static_cast<float>(beat));
}

// Takes the text look from the current stage; without a game or a stage the texts stay as they
// are.
void InGameCanvasController::TextColorChange() {
  const GameManager* game = GameManager::Instance();
  const Level::StageData* stage = game ? game->CurrentStage() : nullptr;
  if (!stage) return;
  const auto& look = stage->graphicalStageData;
  for (engine::UiText* text : {modeInfoText, modeText, roundText, roundNumberText, kissText, eventText, goalText})
    if (text) {
      text->fontMaterial = look.textMaterial;
      // The goals caption keeps its own alpha: it fades in at each round start.
      const float alpha = text == goalText ? text->color.a : look.textColor.a;
      // This overwrites the alpha as well, so the one chosen above has to be read before and put
      // back after.
      text->color = look.textColor;
      text->color.a = alpha;
    }
}

// At 11 or more only the number changes and its animation plays; from 10 down to 1 the warning is
// switched on. Neither 0 nor a count that rises again switches it off here: that is left to
// ResetAnimations.
void InGameCanvasController::UpdateModeText(int value) {
  if (modeText) modeText->text = std::to_string(value);
  if (modeAnimator) modeAnimator->SetTrigger(Play);
  if (value <= 0) {
    // Off until the scene loads again; the text still follows the moves.
    if (modeAnimator) modeAnimator->SetEnabled(false);
  } else if (value <= 10) {
    if (modeBackgroundAnimator) modeBackgroundAnimator->SetEnabled(true);
  }
}

void InGameCanvasController::ResetAnimations() {
  if (modeAnimator) modeAnimator->ResetTrigger(Play);
  // With this animator off, OnFrame also gives the plate its remembered colour back on the next
  // frame.
  if (modeBackgroundAnimator) modeBackgroundAnimator->SetEnabled(false);
  if (modeBackground) {
    // The scale and the material's colour go back to fixed constants; the image's own colour is a
    // separate value, which OnFrame looks after.
    modeBackground->GetTransform().SetLocalScale({kModeBackgroundScale, kModeBackgroundScale, kModeBackgroundScale});
    modeBackground->material.color = kModeBackgroundColor;
  }
}

void InGameCanvasController::UpdateKissText() {
  const auto* level = Level::LevelManager::Instance();
  if (kissText && level) kissText->text = std::to_string(level->KissCountOnLevel);
}

void InGameCanvasController::SetOrigin(float value) {
  if (comboTimerRenderer) comboTimerRenderer->material.SetFloat(kOrigin, value);
}

void InGameCanvasController::ComboIndicator(int indicate, float time) {
  _comboIndications.push_back({indicate, time});
  // Dropping the oldest entry keeps the record at 64 however long the level lasts.
  if (_comboIndications.size() > 64) _comboIndications.erase(_comboIndications.begin());
  // The old timer has to stop before a new one starts, or two routines would write different
  // values to the same "_origin".
  StopRoutine(_comboTimerIndicatorRoutine);
  _comboTimerIndicatorRoutine = {};
  if (indicate <= 0) {
    // Leaves the timer at its run-out value, since the stopped routine may have left it anywhere
    // in between.
    SetOrigin(1);
    SetActive(comboSection, false);
    return;
  }
  if (comboText) comboText->text = "x" + std::to_string(indicate);
  _comboTimerIndicatorRoutine = StartRoutine(ComboTimerIndicatorRoutine(time));
  SetActive(comboSection, true);
  if (comboAnimator) comboAnimator->SetTrigger(Combo);
}

// Moves "_origin" towards 1 as the combo time passes: with a time of 2 s, half a second gives
// 0.25. A time of 0 or less skips the loop, so nothing is divided by zero. Running out does not
// hide the combo; that takes a ComboIndicator call with 0 or less.
engine::Routine InGameCanvasController::ComboTimerIndicatorRoutine(float time) {
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += FrameTime(*this);
    SetOrigin(elapsed / time);  // not clamped: the last step may pass 1 by a frame's share
    co_await engine::NextFrame();
  }
}

void InGameCanvasController::UpdateRoundText() { StartRoutine(LevelToRoundTextNumerator(false)); }

// Shows the level caption, then the round caption if the level has more than one round. With the
// default delay of 1 s they come at 2 s and 3 s on opening, and at 0 s and 1 s from
// UpdateRoundText. The number is read after the opening wait, so it belongs to the level current
// by then.
engine::Routine InGameCanvasController::LevelToRoundTextNumerator(bool isFirstInput) {
  if (isFirstInput) co_await engine::WaitSeconds(2);
  if (const GameManager* game = GameManager::Instance(); game && game->CurrentLevel() && roundNumberText)
    roundNumberText->text = std::to_string(game->CurrentLevel()->levelID);
  if (stageTextAnimator) stageTextAnimator->SetTrigger("isLevel");
  const auto* level = Level::LevelManager::Instance();
  if (!level || level->RoundCountsOfLevel() <= 1) co_return;
  co_await engine::WaitSeconds(monitorTextAnimationDelay);
  if (stageTextAnimator) stageTextAnimator->SetTrigger("isRound");
}

// Grows the text from nothing to full size in a quarter of a second; it then stays until
// CloseEventText. The string is taken by value so that the routine owns it, however long the
// caller's lives.
engine::Routine InGameCanvasController::EventTextRoutine(std::string text) {
  if (!eventText) co_return;
  engine::Transform& transform = eventText->GetTransform();
  // Set to zero before the object is activated, so the text does not flash at its former size.
  transform.SetLocalScale({0, 0, 0});
  eventText->text = std::move(text);
  eventText->GetObject().SetActive(true);
  float elapsed = 0;
  do {
    elapsed += FrameTime(*this);
    // Half size at 0.125 s. The scale is written before the loop tests the time, so the last pass
    // has written exactly 1.
    const float scale = std::clamp(elapsed * 4, 0.0f, 1.0f);
    transform.SetLocalScale({scale, scale, scale});
    co_await engine::NextFrame();
  } while (elapsed < 0.25f);
}

void InGameCanvasController::CloseEventText() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::Whistle, 1);
  SetActive(eventText, false);
}

// Gives no point without a camera or a canvas; callers then make no icon, or leave a flying one
// where it started.
std::optional<engine::Vec2> InGameCanvasController::CanvasPointOfWorld(engine::Vec3 world) const {
  const auto* canvas = GetObject().GetComponent<engine::UiCanvas>();
  if (!cam || !canvas) return std::nullopt;
  return engine::Ui::WorldToCanvasPoint(*cam, *canvas, world);
}

std::optional<engine::Vec2> InGameCanvasController::CanvasPointOf(const engine::Transform& target) const {
  if (const auto* element = target.Object().GetComponent<engine::UiElement>()) return element->CanvasPosition();
  return CanvasPointOfWorld(target.Position());
}

// Makes a copy under `parent` and registers it in _destinationImages; the flight that ends it
// calls Forget. Callers check `parent` beforehand. A template without a UiElement cannot be
// placed, so its copy is destroyed and null returned.
engine::UiElement* InGameCanvasController::MakeIcon(const engine::Template& recipe, engine::Vec2 canvasPoint) {
  engine::SceneObject& copy = GetWorld().Instantiate(recipe, parent);
  auto* icon = copy.GetComponent<engine::UiElement>();
  if (!icon) {
    GetWorld().Destroy(copy);
    return nullptr;
  }
  // Placed before it is activated, so it never shows at the template's own position.
  icon->SetCanvasPosition(canvasPoint);
  copy.SetActive(true);
  _destinationImages.emplace_back(icon);
  return icon;
}

// Also sweeps out entries whose icon is already gone, so a null argument is fine.
void InGameCanvasController::Forget(const engine::UiElement* icon) {
  std::erase_if(_destinationImages, [icon](const auto& entry) { return !entry || entry.Get() == icon; });
}

void InGameCanvasController::KissEffect(engine::Vec3 firstPos, int count) {
  // Counts the kisses asked for, even where no icon can be made; a negative count adds nothing.
  _kissEffects += std::max(count, 0);
  StartRoutine(KissToDestinationRoutine(firstPos, count));
}

// Three kisses start at 0, 0.2 and 0.4 s. The start point is worked out anew for each, so it
// follows a camera that moves meanwhile, and a kiss without an icon still takes its turn.
engine::Routine InGameCanvasController::KissToDestinationRoutine(engine::Vec3 firstPos, int count) {
  for (int i = 0; i < count; ++i) {
    if (kissImage && parent)
      if (const auto point = CanvasPointOfWorld(firstPos))
        if (engine::UiElement* icon = MakeIcon(*kissImage, *point)) StartRoutine(KissToDestination(icon));
    co_await engine::WaitSeconds(0.2);
  }
}

engine::Routine InGameCanvasController::KissToDestination(engine::Ref<engine::UiElement> icon) {
  if (!icon) co_return;
  // The arc turns about the screen's lower left corner, as screen points do.
  const auto* canvas = GetObject().GetComponent<engine::UiCanvas>();
  const float height = canvas ? canvas->referenceSize.y : 0;
  // Flips y between counting from the top and from the bottom: with a height of 1000, 100 becomes
  // 900. The same subtraction undoes it when the icon is placed below. The choice of origin
  // matters because Slerp bends the path around it.
  const auto fromCorner = [height](engine::Vec2 p) { return engine::Vec3{p.x, height - p.y, 0}; };
  const engine::Vec3 start = fromCorner(icon->CanvasPosition());
  // Read once, so a counter that moves during the flight is not followed. Without a landing point
  // the icon stays at its start until the time is up.
  const auto landing = kissCounterTransform ? CanvasPointOf(*kissCounterTransform) : std::nullopt;
  const engine::Vec3 destination = landing ? fromCorner(*landing) : start;
  float elapsed = 0;
  while (elapsed < kissToDestinationTime) {
    elapsed += FrameTime(*this);
    const engine::Vec3 at = engine::Slerp(start, destination, elapsed / kissToDestinationTime);
    // The icon may have been destroyed during the last wait, by ClearDestinationImages for
    // example, so the handle is tested before each use.
    if (!icon) co_return;
    icon->SetCanvasPosition({at.x, height - at.y});
    co_await engine::NextFrame();
  }
  // Taken off the list before the destruction, while the handle still leads to the icon.
  Forget(icon.Get());
  if (icon) GetWorld().Destroy(icon->GetObject());
  co_await engine::NextFrame();
}

void InGameCanvasController::MissionToDestination(engine::Vec3 firstPos, Mission::MissionSection* destination,
                                                  const std::string& sprite) {
  if (!missionImage || !parent) return;
  const auto point = CanvasPointOfWorld(firstPos);
  if (!point) return;
  engine::UiElement* icon = MakeIcon(*missionImage, *point);
  if (!icon) return;
  // Only an image can take the sprite; any other element flies as the template made it. The tint
  // comes from the sprite's material and, if there is none, stays the template's.
  if (auto* image = dynamic_cast<engine::UiImage*>(icon)) {
    image->sprite = sprite;
    if (const auto look = engine::Assets::FindMaterial("sprite:" + sprite)) image->color = look->color;
  }
  StartRoutine(MissionToDestinationRoutine(icon, destination));
}

// Flies in a straight line and shares its duration with the kisses: at the default 0.75 s, the
// icon is 40% of the way after 0.3 s. A destination missing at the start leaves it in place for
// that time.
engine::Routine InGameCanvasController::MissionToDestinationRoutine(engine::Ref<engine::UiElement> icon,
                                                                    engine::Ref<Mission::MissionSection> destination) {
  if (!icon) co_return;
  const engine::Vec2 start = icon->CanvasPosition();
  const auto target = destination ? CanvasPointOf(destination->GetTransform()) : std::nullopt;
  const engine::Vec2 end = target.value_or(start);
  float elapsed = 0;
  while (elapsed < kissToDestinationTime) {
    elapsed += FrameTime(*this);
    const float t = std::clamp(elapsed / kissToDestinationTime, 0.0f, 1.0f);
    if (!icon) co_return;
    icon->SetCanvasPosition(start + (end - start) * t);
    co_await engine::NextFrame();
  }
  Forget(icon.Get());
  if (icon) GetWorld().Destroy(icon->GetObject());
  co_await engine::NextFrame();
}

engine::Routine InGameCanvasController::MissionSectionRoutines(
    std::vector<Mission::MissionOnPlayData> missionOnPlayData) {
  // This round's cards replace the last round's: card i goes to goal i of the round in play.
  for (const auto& card : _missionUIShows)
    if (card) GetWorld().Destroy(card->GetObject());
  _missionUIShows.clear();
  // A card destroyed just above can still have a live handle until the engine removes it, so
  // pending ones are dropped too; otherwise DestinationImageCount could include them.
  std::erase_if(_destinationImages, [](const auto& icon) { return !icon || icon->GetObject().IsPendingDestroy(); });
  if (missionUI && missionShowSection)
    for (std::size_t i = 0; i < missionOnPlayData.size(); ++i) {
      const Mission::MissionOnPlayData& goal = missionOnPlayData[i];
      engine::SceneObject& copy = GetWorld().Instantiate(*missionUI, &missionShowSection->GetTransform());
      auto* card = copy.GetComponent<Mission::MissionUIShow>();
      if (!card) continue;
      // The cards stand side by side, centred on the strip.
      if (auto* image = copy.GetComponent<engine::UiElement>()) {
        // Each card takes its own width plus the gap: cards 200 wide stand 230 apart.
        image->anchoredPosition = {
            engine::CentredOffset(i, missionOnPlayData.size(), image->sizeDelta.x + kMissionCardGap), 0};
        // Cards are listed among the icons as well as in _missionUIShows, so both counts include
        // them.
        _destinationImages.emplace_back(image);
      }
      const Mission::MissionSection* section = goal.GetMissionSection();
      card->SetData(section ? section->Sprite() : std::string(), std::to_string(goal.Counter()));
      _missionUIShows.emplace_back(card);
    }
  // Started before the tutorial check, so the goals caption fades in even when the tutorial hides
  // the goals.
  StartRoutine(GoalTextAlphaRoutine());
  const auto* tutorial = Level::Tutorial::TutorialManager::Instance();
  // The routine ends here with the cards made but not sent; they stay until the next round's cards
  // replace them or the screen closes.
  if (tutorial && tutorial->movesAndMissionsHided) co_return;
  if (missionShowSection) {
    missionShowSection->anchoredPosition = {0, 0};
    missionShowSection->GetObject().SetActive(true);
  }
  co_await engine::WaitSeconds(1);
  // The cards leave the strip for the screen itself, keeping their place.
  for (const auto& card : _missionUIShows)
    if (card)
      if (auto* element = card->GetObject().GetComponent<engine::UiElement>()) {
        // Read before the change of parent and written back after it, since an element's local
        // position is measured from its parent.
        const engine::Vec2 at = element->CanvasPosition();
        element->GetTransform().SetParent(&GetTransform());
        element->SetCanvasPosition(at);
      }
  StartRoutine(MissionSectionActivateRoutine());
  // A round that ends meanwhile empties the goals in play: only cards that still have a goal with
  // a slot fly.
  for (std::size_t i = 0; i < _missionUIShows.size(); ++i) {
    // Looked up again on each pass, because the manager and its list can change during the wait;
    // the size test must come before the index is used.
    const auto* missions = Mission::MissionManager::Instance();
    if (!missions || i >= missions->MissionOnPlay.size()) break;
    Mission::MissionSection* section = missions->MissionOnPlay[i].GetMissionSection();
    // A handle rather than a reference into the vector, which a later round may clear while the
    // flight still runs.
    const engine::Ref<Mission::MissionUIShow> card = _missionUIShows[i];
    if (section && card) {
      StartRoutine(MissionShowGoesToSection(card, section));
      card->TriggerAnimation();
    }
    // Also waited for a skipped card, so card i sets off i quarter-seconds after the first.
    co_await engine::WaitSeconds(0.25);
  }
}

// Fades the caption from its present alpha to 1 in a quarter of a second; CloseMissionSections
// sets that alpha to 0. The colour is captured at the start, so a colour set during the fade is
// overwritten.
engine::Routine InGameCanvasController::GoalTextAlphaRoutine() {
  if (!goalText) co_return;
  const engine::Color first = goalText->color;
  engine::Color target = first;
  target.a = 1;
  float elapsed = 0;
  while (elapsed < 0.25f) {
    elapsed += FrameTime(*this);
    goalText->color = engine::Lerp(first, target, std::clamp(elapsed * 4, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}

// The slots appear at 0.375, 0.625, 0.875 s and so on, while the cards are already setting off. An
// empty entry still uses up its quarter-second.
engine::Routine InGameCanvasController::MissionSectionActivateRoutine() {
  co_await engine::WaitSeconds(0.375);
  for (engine::SceneObject* section : missionSections) {
    SetActive(section, true);
    co_await engine::WaitSeconds(0.25);
  }
}

engine::Routine InGameCanvasController::MissionShowGoesToSection(engine::Ref<Mission::MissionUIShow> card,
                                                                 engine::Ref<Mission::MissionSection> section) {
  if (!card || !section) co_return;
  // A plain pointer is enough here: the element sits on the card's own object, so the test of
  // `card` after each wait covers both.
  auto* element = card->GetObject().GetComponent<engine::UiElement>();
  if (!element) co_return;
  const engine::Vec2 start = element->CanvasPosition();
  const auto target = CanvasPointOf(section->GetTransform());
  const engine::Vec2 end = target.value_or(start);
  float elapsed = 0;
  while (elapsed < 1) {
    elapsed += FrameTime(*this);
    // The curve is read by seconds over a one-second flight. The clamp holds the card between
    // start and slot, even if the curve overshoots or the last frame runs past 1 s.
    const float t = std::clamp(missionShowGoesCurve.Evaluate(elapsed), 0.0f, 1.0f);
    if (!card) co_return;
    element->SetCanvasPosition(start + (end - start) * t);
    co_await engine::NextFrame();
  }
  if (card) GetWorld().Destroy(card->GetObject());
}

void InGameCanvasController::CloseMissionSections() {
  for (engine::SceneObject* section : missionSections) SetActive(section, false);
  // Made transparent rather than inactive, so that the next GoalTextAlphaRoutine has an alpha of 0
  // to fade from.
  if (goalText) goalText->color.a = 0;
}

void InGameCanvasController::ClearDestinationImages() {
  if (parent) {
    // A copy of the list, because destroying a child may change the parent's own list while it is
    // being walked.
    const std::vector<engine::Transform*> children(parent->Children().begin(), parent->Children().end());
    for (engine::Transform* child : children) GetWorld().Destroy(child->Object());
  }
  _destinationImages.clear();
  _hammers.clear();
  _hammerPoints.clear();
}

// The strike is recorded first, so Hammers() reports it even when no hammer can be shown. Only x
// and y of `pos` place the copy.
void InGameCanvasController::InstantiateHammer(engine::Vec3 pos) {
  _hammerPoints.push_back(pos);
  if (!hammerObject || !parent) return;
  engine::SceneObject& copy = GetWorld().Instantiate(*hammerObject, parent);
  const auto* canvas = GetObject().GetComponent<engine::UiCanvas>();
  if (auto* element = copy.GetComponent<engine::UiElement>(); element && canvas && cam) {
    const engine::Vec2 point = canvas->ScreenToCanvasPoint({pos.x, pos.y}, cam->screenSize);
    // A swinging hammer is given the strike point and handles its own placing; a plain one is put
    // right on it.
    if (auto* swing = copy.GetComponent<HammerSwing>()) swing->StrikeAt(point);
    else element->SetCanvasPosition(point);
  }
  copy.SetActive(true);
  _hammers.emplace_back(&copy);
}

// Hammers that removed themselves are skipped. The points go too, so Hammers() starts empty for
// the next round.
void InGameCanvasController::ClearHammers() {
  for (const auto& hammer : _hammers)
    if (hammer) GetWorld().Destroy(*hammer);
  _hammers.clear();
  _hammerPoints.clear();
}

engine::Routine InGameCanvasController::SettingsButtonActivator() {
  SetActive(settingsButton, false);
  co_await engine::WaitSeconds(5.0);
  SetActive(settingsButton, true);
}

void InGameCanvasController::SettingsButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Settings}, this);
}

// Counts live handles, not entries, since an icon destroyed elsewhere leaves a dead entry until
// the next sweep. Two cards and one flying kiss give 3 here and 2 in MissionCardCount.
int InGameCanvasController::DestinationImageCount() const {
  return static_cast<int>(std::count_if(_destinationImages.begin(), _destinationImages.end(),
                                        [](const auto& icon) { return static_cast<bool>(icon); }));
}

int InGameCanvasController::MissionCardCount() const {
  return static_cast<int>(std::count_if(_missionUIShows.begin(), _missionUIShows.end(),
                                        [](const auto& card) { return static_cast<bool>(card); }));
}

// A hammer that has finished and removed itself no longer counts, though its point stays in
// Hammers().
int InGameCanvasController::HammerCount() const {
  return static_cast<int>(
      std::count_if(_hammers.begin(), _hammers.end(), [](const auto& hammer) { return static_cast<bool>(hammer); }));
}

}  // namespace Managers::Canvases
