#include "app/GameScene.h"

#include "app/ContentTemplates.h"
#include "app/PlaySceneParts.h"
#include "app/PowerUpBar.h"
#include "app/ScreensScene.h"
#include "app/TutorialPanels.h"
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
#include "gameplay/features/MissionSectionRow.h"
#include "gameplay/features/PaperBagEventController.h"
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
#include "platform/engine/PostProcess.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdk/SimAdNetwork.h"
#include "screens/CVDFilter.h"
#include "screens/CameraMover.h"
#include "screens/GyroController.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "screens/effects/FallInLoveEffectController.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAd.h"
#include "services/ads/AdManager.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::World;

// The stage set around the stadium, whose own sizes come from the tuning file. The camera sits on
// its rig a little above and behind it, tilted down a touch, before a dusk sky behind the stands.
constexpr engine::Vec3 kCameraOnRig{0, 2.2f, -2.5f};
constexpr engine::Vec3 kCameraTilt{2, 0, 0};
constexpr engine::Color kSkyColour{0.36f, 0.45f, 0.62f, 1};
constexpr float kCameraFieldOfView = 74;  // vertical, in degrees
constexpr engine::Vec3 kLightAngles{50, -30, 0};
// How far, in degrees about each axis, a phone's tilt may sway the light.
constexpr engine::Vec2 kLightSwayDegrees{10, 10};
// The monitor hangs under the rig in front of the camera, facing it; its collider covers the screen.
constexpr engine::Vec3 kMonitorOnRig{0, 3.8f, 4.5f};
constexpr engine::Vec3 kMonitorColliderSize{4.2f, 2.3f, 0.2f};
// The goal slots stand in a row under the monitor, centred, each an icon with its count beside
// it, in one line that a couple kissing on the monitor stays below.
constexpr float kGoalSlotSpacing = 1.4f;
constexpr float kGoalRowHeight = 1.6f;
constexpr float kGoalRowDepth = 13.5f;
constexpr float kGoalIconSize = 0.8f;
constexpr engine::Vec3 kGoalIconAt{-0.32f, 0, 0};
constexpr engine::Vec3 kGoalCountAt{0.42f, -0.02f, 0};
constexpr float kGoalCountTextSize = 0.52f;
constexpr float kGoalTickSize = 1.0f;
constexpr float kGoalSlotsOnMonitorSpacing = 1.0f;
constexpr engine::Color kGoalTickColour{0.2f, 0.9f, 0.3f, 1};
// Rings of neighbours a tap shakes, and the rooms the two picks wait in.
constexpr int kTapShakeRings = 3;
constexpr int kSelectionRooms = 2;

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
  camera.GetTransform().SetLocalPosition(kCameraOnRig);
  camera.GetTransform().SetLocalEulerAngles(kCameraTilt);
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.background = kSkyColour;
  // Vertical, in degrees: wide enough that the outer seats of a five-column board, with their
  // members, stay inside a phone's portrait frame; wider windows show the same height and more.
  lens.fieldOfView = kCameraFieldOfView;
  mover.cameraTransform = &camera.GetTransform();
  return mover;
}

// The global volume starts with the scene's own profile, the plain view; the filter switches it
// to a colour-vision profile once the player has chosen one.
void BuildColorFilter(World& world) {
  auto& object = world.CreateObject("PostProcessVolume");
  object.AddComponent<engine::PostProcessVolume>().profile =
      std::make_shared<const engine::PostProcessProfile>(engine::PostProcessProfile{"Scene"});
  object.AddComponent<CVDFilter>();
}

// The light's direction is set per stage; a phone's tilt sways it a little on top (the gyroscope
// tilts the child that carries the light).
engine::Transform& BuildLight(World& world) {
  auto& light = world.CreateObject("Directional Light");
  light.GetTransform().SetEulerAngles(kLightAngles);
  auto& sway = world.CreateObject("Sway", &light.GetTransform());
  sway.AddComponent<GyroController>().limit = kLightSwayDegrees;
  sway.AddComponent<engine::Light>();
  return light.GetTransform();
}

Managers::ChairManager& BuildStadium(World& world, const Managers::Level::ContentTuning& tuning,
                                     Managers::Camera::CameraMover& rig) {
  auto& root = world.CreateObject("ChairManager");
  auto& chairs = root.AddComponent<Managers::ChairManager>();
  chairs.maxChairOnRow = tuning.maxChairOnRow;
  chairs.columnZDistance = tuning.columnZDistance;
  chairs.columnYDistance = tuning.columnYDistance;
  chairs.chairDistanceBetweenSameColumn = tuning.chairDistanceBetweenSameColumn;
  chairs.rowEmptyObject = RowTemplate();
  // New members drop in from the camera's height; the rig carries the camera.
  chairs.cameraTransform = rig.cameraTransform;
  chairs.cameraController = &rig.GetTransform();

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
  effects.correctEffect = &Effect(object, "Correct", {engine::HapticElement{.duration = 0.08f, .strength = 0.6f}});
  effects.wrongEffect = &Effect(object, "Wrong", {engine::HapticElement{.duration = 0.2f, .strength = 1.0f}});
  effects.selectCharacterEffect =
      &Effect(object, "SelectCharacter",
              {engine::ParticleElement{.look = "kiss", .color = {1.0f, 0.4f, 0.6f, 1}, .count = 14, .lifetime = 0.6f}});
  effects.memberSelectEffect = &Effect(
      object, "MemberSelect",
      {engine::ParticleElement{.look = "sparkle", .color = {1.0f, 1.0f, 0.8f, 1}, .count = 8, .lifetime = 0.35f}});
  effects.shakeDistance = kTapShakeRings;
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
  // A wrong pair: a red cross rimmed in white on each of the two, in sight over the rows in front
  // and on a member in red alike.
  static const engine::Template wrongMark(Managers::EffectManager::kWrongMarkName, [](SceneObject& root) {
    const auto paint = [](const char* name, engine::Color color) {
      auto material = std::make_shared<engine::Material>(engine::Material{name, color, {}});
      material->SetFloat("_Emission", 0.8f);  // as bright in the shade of the stands
      return material;
    };
    static const auto red = paint("wrong_mark", {0.9f, 0.1f, 0.18f, 1});
    static const auto rim = paint("wrong_mark_rim", {1, 1, 1, 1});
    for (const float turn : {45.0f, -45.0f})
      for (const bool inner : {false, true}) {
        auto& bar = root.GetWorld().CreateObject("Bar", &root.GetTransform());
        bar.GetTransform().SetLocalEulerAngles({0, 0, turn});
        bar.GetTransform().SetLocalPosition({0, 0, inner ? -0.03f : 0.0f});
        bar.GetTransform().SetLocalScale(inner ? engine::Vec3{0.6f, 0.11f, 0.04f} : engine::Vec3{0.68f, 0.19f, 0.04f});
        auto& renderer = bar.AddComponent<engine::Renderer>();
        renderer.mesh = engine::MeshShape::Cube;
        renderer.SetSharedMaterial(inner ? red : rim);
      }
    root.AddComponent<engine::DrawOnTop>().root = &root.GetTransform();
  });
  effects.wrongMark = &wrongMark;
}

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{.name = name, .samples = {}});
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
  const int slots = tuning.missionSections;
  for (int k = 0; k < slots; ++k) {
    auto& slot = world.CreateObject("MissionSection" + std::to_string(k), &object.GetTransform());
    const float across =
        engine::CentredOffset(static_cast<std::size_t>(k), static_cast<std::size_t>(slots), kGoalSlotSpacing);
    slot.GetTransform().SetPosition({across, kGoalRowHeight, kGoalRowDepth});
    auto& section = slot.AddComponent<MissionSection>();
    auto& icon = world.CreateObject("Icon", &slot.GetTransform());
    icon.GetTransform().SetLocalPosition(kGoalIconAt);
    section.missionImage = &icon.AddComponent<engine::SpriteRenderer>();
    section.missionImage->size = kGoalIconSize;
    auto& text = world.CreateObject("Count", &slot.GetTransform());
    text.GetTransform().SetLocalPosition(kGoalCountAt);
    section.missionText = &text.AddComponent<engine::TextMesh>();
    section.missionText->size = kGoalCountTextSize;
    // A met goal's tick stands where its count was.
    auto& done = world.CreateObject("Tick", &slot.GetTransform());
    done.GetTransform().SetLocalPosition(kGoalCountAt);
    auto& tick = done.AddComponent<engine::SpriteRenderer>();
    tick.sprite = "tick";
    tick.color = kGoalTickColour;
    tick.size = kGoalTickSize;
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

namespace {

// The ad focus mutes through the two sound managers of the scene.
struct SceneAudioSwitches final : AdPack::IAudioSwitches {
  void SetSoundVolume(bool on) override {
    if (auto* sfx = Managers::Sound::SFXManager::Instance()) sfx->SetVolume(on);
  }
  void SetMusicVolume(bool on) override {
    if (auto* music = Managers::Sound::PlaylistManager::Instance()) music->SetVolume(on);
  }
};

void BuildAds(World& world, sdk::SimAdNetwork* network) {
  static SceneAudioSwitches audio;
  world.Batch([&] {
    auto& object = world.CreateObject("Ads");
    auto& manager = object.AddComponent<AdPack::AdManager>();
    manager.network = network;
    manager.audio = &audio;
    object.AddComponent<AdPack::RewardedAd>().network = network;
    object.AddComponent<AdPack::InterstitialAd>().network = network;
    object.AddComponent<AdPack::BannerAd>().network = network;
  });
}

}  // namespace

void BuildBoard(World& world, const Managers::Level::ContentSet& content, sdk::SimAdNetwork* ads) {
  RegisterContentAssets(content);
  auto& game = world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
  game.stages = &content.stages;
  world.CreateObject("DebugManager").AddComponent<Managers::DebugManager>();
  BuildAds(world, ads);
  auto& tutorial = world.CreateObject("TutorialManager").AddComponent<Managers::Level::Tutorial::TutorialManager>();
  BuildSound(world);
  Managers::Camera::CameraMover& rig = BuildCameraRig(world);
  BuildColorFilter(world);
  engine::Transform& light = BuildLight(world);
  game.cameraMover = &rig;
  Managers::ChairManager& chairs = BuildStadium(world, content.tuning, rig);
  BuildEffects(world);
  auto& fillerObject = world.CreateObject("MemberFiller");
  auto& filler = fillerObject.AddComponent<Managers::Level::MemberFiller>();
  filler.staticMemberStat = {Person::MemberStat::Frozen};
  filler.staticMemberType = {Person::MemberType::Box, Person::MemberType::Coal};
  BuildMissions(world, content, filler);
  auto& powerUps = world.CreateObject("PowerUpController").AddComponent<Managers::PowerUp::PowerUpController>();
  powerUps.canBeUsedForSealMemberType = {Person::MemberType::Heart, Person::MemberType::Box, Person::MemberType::Coal,
                                         Person::MemberType::Pearl};

  // A tap on the monitor drops the first pick.
  auto& monitor = world.CreateObject("Monitor", &rig.GetTransform());
  monitor.GetTransform().SetLocalPosition(kMonitorOnRig);
  auto& monitorKiss = monitor.AddComponent<Managers::MonitorKissController>();
  monitor.AddComponent<Managers::MonitorClickListener>();
  auto& monitorCollider = monitor.AddComponent<engine::BoxCollider>();
  monitorCollider.size = kMonitorColliderSize;
  rig.monitorTransform = &monitor.GetTransform();
  chairs.monitorSection = &monitor;
  // The goal slots sit in a row on the monitor's upper half, where a player watches, the round's
  // goals centred.
  if (auto* missions = world.FindFirst<Managers::Mission::MissionManager>()) {
    const auto& slots = missions->missionSections;
    auto& row = monitor.AddComponent<Managers::Mission::MissionSectionRow>();
    row.sections = slots;
    row.spacing = kGoalSlotsOnMonitorSpacing;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      engine::Transform& slot = slots[k]->GetTransform();
      slot.SetParent(&monitor.GetTransform(), false);
      slot.SetLocalPosition({engine::CentredOffset(k, slots.size(), row.spacing), 0.5f, -0.05f});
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
  for (int slot = 0; slot < kSelectionRooms; ++slot)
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
  events.events.push_back(&world.CreateObject("PaperBagEvent", &eventsObject.GetTransform())
                               .AddComponent<Managers::LevelEvent::PaperBagEventController>());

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
  BuildTutorialPanels(world, tutorial, powerUps);
  engine::Localization::Apply(world);  // every caption in the selected language
}

}  // namespace app
