#include "app/GameScene.h"

#include "app/ContentTemplates.h"
#include "app/PlaySceneParts.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/ChairPool.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelCreator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/MemberFiller.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Renderer.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::World;

void BuildCameraAndLight(World& world) {
  auto& camera = world.CreateObject("Main Camera");
  camera.GetTransform().SetPosition({0, 1, -5});
  camera.GetTransform().SetEulerAngles({-6, 0, 0});
  camera.AddComponent<engine::Camera>();
  auto& light = world.CreateObject("Directional Light");
  light.GetTransform().SetEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();
}

Managers::ChairManager& BuildStadium(World& world, const Managers::Level::ContentTuning& tuning) {
  auto& root = world.CreateObject("ChairManager");
  auto& chairs = root.AddComponent<Managers::ChairManager>();
  chairs.maxChairOnRow = tuning.maxChairOnRow;
  chairs.columnZDistance = tuning.columnZDistance;
  chairs.columnYDistance = tuning.columnYDistance;
  chairs.chairDistanceBetweenSameColumn = tuning.chairDistanceBetweenSameColumn;
  chairs.rowEmptyObject = RowTemplate();
  if (auto* camera = world.FindByPath("Main Camera")) chairs.cameraTransform = &camera->GetTransform();

  auto& poolObject = world.CreateObject("ChairPool", &root.GetTransform());
  auto& pool = poolObject.AddComponent<Managers::Pools::ChairPool>();
  const engine::Template chair = ChairTemplate();
  for (int i = 0; i < tuning.fullChairs + tuning.emptyChairs; ++i) {
    SceneObject& seat = world.Instantiate(chair, &poolObject.GetTransform());
    seat.SetActive(false);
    auto* component = seat.GetComponent<Managers::Chair>();
    (i < tuning.fullChairs ? pool.fullChairs : pool.emptyChairs).push_back(component);
  }
  chairs.chairPool = &pool;

  auto& membersObject = world.CreateObject("MemberControllerPool", &root.GetTransform());
  auto& members = membersObject.AddComponent<Managers::Pools::MemberControllerPool>();
  const engine::Template controller = MemberControllerTemplate();
  for (int i = 0; i < tuning.pooledMemberControllers; ++i) {
    SceneObject& member = world.Instantiate(controller, &membersObject.GetTransform());
    member.SetActive(false);
    members.pooledObjects.push_back(member.GetComponent<Person::MemberController>());
  }
  return chairs;
}

engine::EffectSequence& Effect(SceneObject& object, const char* name, std::vector<engine::EffectElement> elements) {
  auto& sequence = object.AddComponent<engine::EffectSequence>();
  sequence.sequenceName = name;
  sequence.elements = std::move(elements);
  return sequence;
}

void BuildEffects(World& world) {
  auto& object = world.CreateObject("EffectManager");
  auto& effects = object.AddComponent<Managers::EffectManager>();
  effects.correctEffect = &Effect(object, "Correct", {engine::HapticElement{0, 0.08f, 0.6f}});
  effects.wrongEffect = &Effect(object, "Wrong", {engine::HapticElement{0, 0.2f, 1.0f}});
  effects.selectCharacterEffect =
      &Effect(object, "SelectCharacter", {engine::ParticleElement{0, "kiss", {}, {1.0f, 0.4f, 0.6f, 1}, 14, 0.6f}});
  effects.memberSelectEffect =
      &Effect(object, "MemberSelect", {engine::ParticleElement{0, "sparkle", {}, {1.0f, 1.0f, 0.8f, 1}, 8, 0.35f}});
  effects.shakeDistance = 3;
}

void BuildSound(World& world) {
  using Managers::Sound::SfxClip;
  auto& object = world.CreateObject("SFXManager");
  auto& sound = object.AddComponent<Managers::Sound::SFXManager>();
  sound.mySource = &object.AddComponent<engine::AudioSource>();
  // Every effect has one clip named after it; the front end gives it its samples.
  const auto clip = [](SfxClip name) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::string(Managers::EnumName(name)), 44100, {}});
  };
  sound.blob = {clip(SfxClip::Blob)};
  sound.correct = {clip(SfxClip::Correct)};
  sound.wrong = {clip(SfxClip::Wrong)};
  sound.whistle = clip(SfxClip::Whistle);
  sound.combo = {clip(SfxClip::Combo)};
  sound.levelComplete = clip(SfxClip::LevelComplete);
  sound.levelFailed = clip(SfxClip::LevelFailed);
  sound.clickButton = clip(SfxClip::ClickButton);
  sound.menuOpen = clip(SfxClip::MenuOpen);
  sound.menuClose = clip(SfxClip::MenuClose);
  sound.cupid = clip(SfxClip::PowerUpCupid);
  sound.clickCupid = clip(SfxClip::ClickCupid);
  sound.shuffle = clip(SfxClip::PowerUpShuffle);
  sound.clickShuffle = clip(SfxClip::ClickShuffle);
  sound.seal = clip(SfxClip::PowerUpSeal);
  sound.clickSeal = clip(SfxClip::ClickSeal);
  sound.kissHorny = {clip(SfxClip::KissHornyCorrect)};
  sound.eggBreak = {clip(SfxClip::EggBreak)};
  sound.eggCrackle = clip(SfxClip::EggCrackle);
  sound.birdFly = clip(SfxClip::BirdFly);
  sound.clickFrozen = clip(SfxClip::SelectSnow);
  sound.levelStart = clip(SfxClip::LevelStart);
  sound.lipFlySlider = clip(SfxClip::LipFlySlider);
  sound.charactersBurstSound = {clip(SfxClip::CharactersBurstSound)};
  sound.fallInLove = clip(SfxClip::FallInLove);
  sound.turnFallInLove = clip(SfxClip::TurnFallInLove);
  sound.heartBurst = clip(SfxClip::HeartBurst);
  sound.clickObstacle = clip(SfxClip::ClickObstacle);
  sound.iceMelt = clip(SfxClip::IceMelt);
  sound.coal = {clip(SfxClip::Coal)};
  sound.pearl = {clip(SfxClip::Pearl)};
  sound.box = {clip(SfxClip::Box)};
}

// The goal slots stand in a row under the monitor, each an icon, a count and a tick.
void BuildMissions(World& world, const Managers::Level::ContentSet& content, Managers::Level::MemberFiller& filler) {
  using Managers::Mission::MissionSection;
  auto& object = world.CreateObject("MissionManager");
  auto& missions = object.AddComponent<Managers::Mission::MissionManager>();
  missions.memberFiller = &filler;
  const auto& tuning = content.tuning;
  missions.eggObject = engine::Assets::FindTemplate(tuning.eggObject);
  missions.coalObject = engine::Assets::FindTemplate(tuning.coalObject);
  missions.boxObject = engine::Assets::FindTemplate(tuning.boxObject);
  missions.pearlObject = engine::Assets::FindTemplate(tuning.pearlObject);
  for (std::size_t c = 0; c < missions.heartObjects.size(); ++c)
    missions.heartObjects[c] = engine::Assets::FindTemplate(tuning.heartObjects[c]);
  static const auto tick = std::make_shared<engine::Material>(engine::Material{"tick", {0.2f, 0.9f, 0.3f, 1}, {}});
  const int slots = tuning.missionSections;
  for (int k = 0; k < slots; ++k) {
    auto& slot = world.CreateObject("MissionSection" + std::to_string(k), &object.GetTransform());
    slot.GetTransform().SetPosition({(static_cast<float>(k) - (slots - 1) / 2.0f) * 1.4f, 1.6f, 13.5f});
    auto& section = slot.AddComponent<MissionSection>();
    auto& icon = world.CreateObject("Icon", &slot.GetTransform());
    icon.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    section.missionImage = &icon.AddComponent<engine::Renderer>();
    section.missionImage->mesh = engine::MeshShape::Quad;
    auto& text = world.CreateObject("Count", &slot.GetTransform());
    text.GetTransform().SetLocalPosition({0, -0.55f, 0});
    section.missionText = &text.AddComponent<engine::TextMesh>();
    section.missionText->size = 0.4f;
    auto& done = world.CreateObject("Tick", &slot.GetTransform());
    done.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    done.AddComponent<engine::Renderer>().SetSharedMaterial(tick);
    done.SetActive(false);
    section.completeIndicatorObject = &done;
    section.goalAnimator = &slot.AddComponent<engine::Animator>();
    missions.missionSections.push_back(&section);
    slot.SetActive(false);
  }
}

}  // namespace

void ApplyStageMaterials(const Managers::Level::GraphicalStageData& look) {
  if (auto* chairs = Managers::ChairManager::Instance())
    chairs->SetChairMaterials(engine::Assets::FindMaterial(look.chairEmptyMaterial),
                              engine::Assets::FindMaterial(look.chairMaterial), engine::Assets::FindMaterial(look.wall));
}

void BuildBoard(World& world, const Managers::Level::ContentSet& content) {
  RegisterContentAssets(content);
  BuildCameraAndLight(world);
  world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
  world.CreateObject("DebugManager").AddComponent<Managers::DebugManager>();
  world.CreateObject("TutorialManager").AddComponent<Managers::Level::Tutorial::TutorialManager>();
  BuildSound(world);
  auto& canvases = world.CreateObject("CanvasManager");
  auto& canvasManager = canvases.AddComponent<Managers::Canvases::CanvasManager>();
  canvasManager.inGameCanvasController =
      &world.CreateObject("InGame", &canvases.GetTransform()).AddComponent<Managers::Canvases::InGameCanvasController>();
  Managers::ChairManager& chairs = BuildStadium(world, content.tuning);
  BuildEffects(world);
  auto& fillerObject = world.CreateObject("MemberFiller");
  auto& filler = fillerObject.AddComponent<Managers::Level::MemberFiller>();
  filler.staticMemberStat = {Person::MemberStat::Frozen};
  filler.staticMemberType = {Person::MemberType::Box, Person::MemberType::Coal};
  BuildMissions(world, content, filler);

  auto& monitor = world.CreateObject("Monitor");
  monitor.GetTransform().SetPosition({0, 4.5f, 14});
  auto& monitorKiss = monitor.AddComponent<Managers::MonitorKissController>();
  chairs.monitorSection = &monitor;

  auto& levelObject = world.CreateObject("LevelManager");
  auto& level = levelObject.AddComponent<Managers::Level::LevelManager>();
  level.cupidCharacter = engine::Assets::FindTemplate(content.tuning.cupidCharacter);
  level.chick = engine::Assets::FindTemplate(content.tuning.chick);
  level.monitorKissController = &monitorKiss;
  auto& roundObject = world.CreateObject("RoundController");
  auto& round = roundObject.AddComponent<Managers::Level::RoundController>();
  auto& creator = roundObject.AddComponent<Managers::Level::LevelCreator>();
  creator.memberControllerPool = world.FindFirst<Managers::Pools::MemberControllerPool>();
  round.levelCreator = &creator;
  level.roundController = &round;
  BuildPlayParts(world, content);
}

}  // namespace app
