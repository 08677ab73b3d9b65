#include "app/GameScene.h"

#include "app/ContentTemplates.h"
#include "app/PlaySceneParts.h"
#include "app/PowerUpBar.h"
#include "app/ScreensScene.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/ChairPool.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/DefaultEventController.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelCreator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/MemberFiller.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/match/MatchController.h"
#include "gameplay/match/MonitorClickListener.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "screens/CameraMover.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "screens/effects/FallInLoveEffectController.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAd.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::World;

// Owns the two mixer groups for as long as the scene lives.
class AudioMixers : public engine::Component {
 public:
  AudioMixers() {
    for (engine::AudioMixer* mixer : {&music, &effects}) {
      mixer->AddSnapshot("On", 1);
      mixer->AddSnapshot("Mute", 0);
    }
  }
  engine::AudioMixer music{"Music"};
  engine::AudioMixer effects{"Effects"};
};

// The rig carries the camera and the monitor; it rests above the stadium for the menu and glides
// to the playing position at each round start.
Managers::Camera::CameraMover& BuildCameraRig(World& world) {
  auto& rig = world.CreateObject("CameraRig");
  rig.GetTransform().SetPosition(Managers::Camera::CameraMover::kMenuPosition);
  auto& mover = rig.AddComponent<Managers::Camera::CameraMover>();
  auto& camera = world.CreateObject("Main Camera", &rig.GetTransform());
  camera.GetTransform().SetLocalPosition({0, 2.2f, -2.5f});
  camera.GetTransform().SetLocalEulerAngles({2, 0, 0});
  camera.AddComponent<engine::Camera>().background = {0.36f, 0.45f, 0.62f, 1};  // a dusk sky behind the stands
  mover.cameraTransform = &camera.GetTransform();
  return mover;
}

engine::Transform& BuildLight(World& world) {
  auto& light = world.CreateObject("Directional Light");
  light.GetTransform().SetEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();
  return light.GetTransform();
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
  // The particle that flies to a chair falling in love: a small pink glow.
  static const engine::Template fallInLove("FallInLoveEffect", [](SceneObject& root) {
    static const auto glow =
        std::make_shared<engine::Material>(engine::Material{"fall_in_love", {1.0f, 0.45f, 0.7f, 1}, {}});
    root.GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
    auto& renderer = root.AddComponent<engine::Renderer>();
    renderer.mesh = engine::MeshShape::Sphere;
    renderer.SetSharedMaterial(glow);
    root.AddComponent<FallInLoveEffectController>().time = 0.6f;
  });
  effects.fallInLoveEffectController = &fallInLove;
}

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, 44100, {}});
}

// The music and the effects each have a mixer group with an audible and a muted snapshot.
void BuildSound(World& world) {
  using Managers::Sound::SfxClip;
  auto& mixers = world.CreateObject("AudioMixers");
  auto& mixerHolder = mixers.AddComponent<AudioMixers>();
  auto& music = world.CreateObject("PlaylistManager");
  auto& playlist = music.AddComponent<Managers::Sound::PlaylistManager>();
  playlist.source1 = &music.AddComponent<engine::AudioSource>();
  playlist.source2 = &music.AddComponent<engine::AudioSource>();
  playlist.source1->loop = playlist.source2->loop = true;
  playlist.source1->output = playlist.source2->output = &mixerHolder.music;
  playlist.idleClip = Clip("Idle");
  playlist.on = {&mixerHolder.music, "On"};
  playlist.mute = {&mixerHolder.music, "Mute"};
  auto& object = world.CreateObject("SFXManager");
  auto& sound = object.AddComponent<Managers::Sound::SFXManager>();
  sound.mySource = &object.AddComponent<engine::AudioSource>();
  sound.mySource->output = &mixerHolder.effects;
  sound.on = {&mixerHolder.effects, "On"};
  sound.mute = {&mixerHolder.effects, "Mute"};
  // Every effect has one clip named after it; the front end gives it its samples.
  const auto clip = [](SfxClip name) { return Clip(std::string(Managers::EnumName(name))); };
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
                              engine::Assets::FindMaterial(look.chairMaterial),
                              engine::Assets::FindMaterial(look.wall));
}

void BuildBoard(World& world, const Managers::Level::ContentSet& content) {
  RegisterContentAssets(content);
  auto& game = world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
  game.stages = &content.stages;
  world.CreateObject("DebugManager").AddComponent<Managers::DebugManager>();
  world.CreateObject("AnalyticsManager").AddComponent<Analytics::AnalyticsManager>();
  world.CreateObject("Ads").AddComponent<AdPack::RewardedAd>();
  world.CreateObject("TutorialManager").AddComponent<Managers::Level::Tutorial::TutorialManager>();
  BuildSound(world);
  Managers::Camera::CameraMover& rig = BuildCameraRig(world);
  engine::Transform& light = BuildLight(world);
  game.cameraMover = &rig;
  Managers::ChairManager& chairs = BuildStadium(world, content.tuning);
  chairs.cameraController = &rig.GetTransform();
  BuildEffects(world);
  auto& fillerObject = world.CreateObject("MemberFiller");
  auto& filler = fillerObject.AddComponent<Managers::Level::MemberFiller>();
  filler.staticMemberStat = {Person::MemberStat::Frozen};
  filler.staticMemberType = {Person::MemberType::Box, Person::MemberType::Coal};
  BuildMissions(world, content, filler);
  auto& powerUps = world.CreateObject("PowerUpController").AddComponent<Managers::PowerUp::PowerUpController>();
  powerUps.canBeUsedForSealMemberType = {Person::MemberType::Heart, Person::MemberType::Box, Person::MemberType::Coal,
                                         Person::MemberType::Pearl};

  // The monitor hangs under the rig in front of the camera, facing it; a tap on it drops the
  // first pick.
  auto& monitor = world.CreateObject("Monitor", &rig.GetTransform());
  monitor.GetTransform().SetLocalPosition({0, 3.8f, 4.5f});
  auto& monitorKiss = monitor.AddComponent<Managers::MonitorKissController>();
  monitor.AddComponent<Managers::MonitorClickListener>();
  auto& monitorCollider = monitor.AddComponent<engine::BoxCollider>();
  monitorCollider.size = {4.2f, 2.3f, 0.2f};
  rig.monitorTransform = &monitor.GetTransform();
  chairs.monitorSection = &monitor;
  // The goal slots sit in a row on the monitor's upper half, where a player watches.
  if (auto* missions = world.FindFirst<Managers::Mission::MissionManager>()) {
    const auto& slots = missions->missionSections;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      engine::Transform& slot = slots[k]->GetTransform();
      slot.SetParent(&monitor.GetTransform(), false);
      slot.SetLocalPosition(
          {(static_cast<float>(k) - (static_cast<float>(slots.size()) - 1) / 2.0f) * 0.95f, 0.42f, -0.05f});
      slot.SetLocalRotation(engine::QuatIdentity());
      slot.SetLocalScale({0.62f, 0.62f, 0.62f});
      slots[k]->SetMissionToSection("", "");  // a slot no goal uses shows nothing
    }
  }

  auto& levelObject = world.CreateObject("LevelManager");
  auto& level = levelObject.AddComponent<Managers::Level::LevelManager>();
  level.cupidCharacter = engine::Assets::FindTemplate(content.tuning.cupidCharacter);
  level.chick = engine::Assets::FindTemplate(content.tuning.chick);
  level.monitorKissController = &monitorKiss;
  for (int slot = 0; slot < 2; ++slot)
    level.rooms.push_back(&world.CreateObject("SelectedRoom" + std::to_string(slot), &levelObject.GetTransform())
                               .AddComponent<Managers::SelectedRoom>());
  auto& match = world.CreateObject("MatchController").AddComponent<Managers::MatchController>();
  match.memberFiller = &filler;
  match.monitorKissController = &monitorKiss;
  level.matchController = &match;
  auto& eventsObject = world.CreateObject("EventManager");
  auto& events = eventsObject.AddComponent<Managers::LevelEvent::EventManager>();
  events.matchController = &match;
  events.events.push_back(&world.CreateObject("DefaultEvent", &eventsObject.GetTransform())
                               .AddComponent<Managers::LevelEvent::DefaultEventController>());

  auto& roundObject = world.CreateObject("RoundController");
  auto& round = roundObject.AddComponent<Managers::Level::RoundController>();
  auto& creator = roundObject.AddComponent<Managers::Level::LevelCreator>();
  creator.memberControllerPool = world.FindFirst<Managers::Pools::MemberControllerPool>();
  round.levelCreator = &creator;
  round.memberFiller = &filler;
  round.cameraMover = &rig;
  round.powerUpController = &powerUps;
  powerUps.roundController = &round;
  round.lightTransform = &light;
  level.roundController = &round;
  // The parts of play the screens read (the economy among them) exist before the screens.
  BuildPlayParts(world, monitorKiss);
  BuildScreens(world);
  BuildPowerUpBar(world, powerUps);
  engine::Localization::Apply(world);  // every caption in the selected language
}

}  // namespace app
