/*
 * Builds a playable stadium: Build makes the root with its DevStadium, then the audio, camera and
 * light, and passes the root to BuildStands, BuildMonitor and BuildCanvas. These hang their
 * objects under it and fill the stadium's public pointers, which its methods read later, so the
 * camera has to exist before the canvas. Taps reach the stadium through DevMember, while the
 * widgets are bound straight to its methods. Positions derive from the row and seat counts, so the
 * view and the monitor follow the size.
 */
#include "app/DevScene.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/DevMember.h"
#include "app/DevStadium.h"
#include "app/Game.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The step along x per seat, along z per row and up y per row. Stands, monitor and camera are all
// placed from these, so a change here moves them together.
constexpr float kSeatSpacing = 0.9f;
constexpr float kRowDepth = 1.15f;
constexpr float kRowRise = 0.75f;

std::shared_ptr<engine::Material> MaterialOf(Color color, const char* name) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  return material;
}

engine::Renderer& AddShape(engine::World& world, engine::Transform& parent, const char* name, engine::MeshShape shape,
                           Vec3 position, Vec3 scale, std::shared_ptr<engine::Material> material) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().SetLocalPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::Renderer>();
  renderer.mesh = shape;
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// Pins both anchors to one point, which makes the size a fixed width and height. An element that
// should stretch gets its anchors overwritten afterwards, as the two bars do.
template <typename T>
T& AddUi(engine::World& world, engine::Transform& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  T& element = object.AddComponent<T>();
  element.anchorMin = anchor;
  element.anchorMax = anchor;
  element.anchoredPosition = position;
  element.sizeDelta = size;
  return element;
}

engine::UiText& AddLabel(engine::World& world, engine::Transform& parent, const std::string& text, float fontSize, Color color) {
  engine::SceneObject& object = world.CreateObject("Label", &parent);
  auto& label = object.AddComponent<engine::UiText>();
  label.Stretch();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// Couples seated in a fixed shuffled order, so every run (and every test) sees the same stadium.
std::vector<int> CoupleIds(int seats) {
  std::vector<int> ids(static_cast<std::size_t>(seats));
  // Neighbours share an id before the shuffle: 30 seats give 0, 0, 1, 1 up to 14, 14. An odd count
  // leaves the last id with a single member.
  for (int i = 0; i < seats; ++i) ids[static_cast<std::size_t>(i)] = i / 2;
  std::uint32_t state = 12345;
  // Swaps each place, from the end, with one at or before it. The unsigned state wraps the same
  // way on every platform, while std::shuffle may order differently per library. The index skips
  // the lowest 8 bits because the low bits of such a generator repeat in short cycles.
  for (int i = seats - 1; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    std::swap(ids[static_cast<std::size_t>(i)], ids[(state >> 8) % static_cast<std::uint32_t>(i + 1)]);
  }
  return ids;
}

// Seats count row by row, so place s of a row takes couples[row * seatsPerRow + s]. With the
// default 5 by 6, ids 0 to 14 fold onto 8 looks: colours 0 to 6 get four members each, colour 7
// gets two.
void BuildStands(engine::World& world, DevStadium& stadium, DevSceneSize size) {
  engine::Transform& root = stadium.GetTransform();
  const float width = static_cast<float>(size.seatsPerRow) * kSeatSpacing + 0.8f;
  AddShape(world, root, "Pitch", engine::MeshShape::Cube, {0, -0.15f, -4}, {width + 14, 0.3f, 14},
           MaterialOf({0.30f, 0.62f, 0.30f, 1}, "Pitch"));
  const auto step = MaterialOf({0.62f, 0.62f, 0.66f, 1}, "Step");
  const auto seat = MaterialOf({0.24f, 0.29f, 0.42f, 1}, "Seat");
  const auto back = MaterialOf({0.30f, 0.36f, 0.52f, 1}, "SeatBack");
  std::vector<std::shared_ptr<engine::Material>> looks;
  for (const Color& color : DevScene::kCoupleColors) looks.push_back(MaterialOf(color, "Member"));

  const std::vector<int> couples = CoupleIds(size.rows * size.seatsPerRow);
  for (int row = 0; row < size.rows; ++row) {
    const float y = static_cast<float>(row) * kRowRise;
    const float z = static_cast<float>(row) * kRowDepth;
    // Puts the block's top at the row's height and its foot 0.1 below the pitch's surface, so no
    // gap shows: row 2 has y 1.5, centre 0.7 and height 1.6, from -0.1 to 1.5.
    AddShape(world, root, "Step", engine::MeshShape::Cube, {0, y / 2 - 0.05f, z}, {width, y + 0.1f, kRowDepth}, step);
    for (int s = 0; s < size.seatsPerRow; ++s) {
      // Centres the row on x = 0. Halving as a float keeps the half step of an even count: six
      // seats run from -2.25 to 2.25, where integer division would shift them by 0.45.
      const float x = (static_cast<float>(s) - static_cast<float>(size.seatsPerRow - 1) / 2) * kSeatSpacing;
      engine::SceneObject& chair = world.CreateObject("Chair " + std::to_string(row) + "-" + std::to_string(s), &root);
      chair.GetTransform().SetLocalPosition({x, y, z});
      AddShape(world, chair.GetTransform(), "Seat", engine::MeshShape::Cube, {0, 0.25f, -0.05f}, {0.7f, 0.12f, 0.6f}, seat);
      AddShape(world, chair.GetTransform(), "Back", engine::MeshShape::Cube, {0, 0.6f, 0.28f}, {0.7f, 0.7f, 0.1f}, back);

      // One look per couple id: with more seats than looks, a couple is every member of a colour,
      // so what matches is always what looks alike.
      const auto couple = static_cast<int>(static_cast<std::size_t>(couples[static_cast<std::size_t>(row * size.seatsPerRow + s)]) % looks.size());
      // The scale 0.42 is the one SetSelected returns to, so a member dropped from a pick gets its
      // first size back. At 0.73 the capsule, 0.84 tall, stands on the seat's top at 0.31.
      engine::Renderer& body = AddShape(world, chair.GetTransform(), "Member", engine::MeshShape::Capsule, {0, 0.73f, -0.05f},
                                        {0.42f, 0.42f, 0.42f}, looks[static_cast<std::size_t>(couple)]);
      auto& collider = body.GetObject().AddComponent<engine::BoxCollider>();
      collider.size = {1, 2, 1};  // the capsule's own bounds; the object's scale applies
      auto& member = body.GetObject().AddComponent<DevMember>();
      member.coupleId = couple;
      member.stadium = &stadium;
      member.body = &body;
    }
  }
}

// Everything here is placed from the monitor's centre. With five rows top is 3.75 and back 5.75,
// so the centre lies at y 6.15 and z 6.15.
void BuildMonitor(engine::World& world, DevStadium& stadium, DevSceneSize size) {
  const float top = static_cast<float>(size.rows) * kRowRise;
  const float back = static_cast<float>(size.rows) * kRowDepth;
  engine::SceneObject& monitor = world.CreateObject("Monitor", &stadium.GetTransform());
  monitor.GetTransform().SetLocalPosition({0, top + 2.4f, back + 0.4f});
  engine::Transform& at = monitor.GetTransform();
  const auto metal = MaterialOf({0.20f, 0.20f, 0.24f, 1}, "Frame");
  // The posts reach from the monitor's centre down to the ground at y 0. The y scale is half that
  // length, as suits a cylinder two units tall: 6.15 gives 3.075, centred 3.075 below.
  for (const float x : {-2.4f, 2.4f})
    AddShape(world, at, "Post", engine::MeshShape::Cylinder, {x, -(top + 2.4f) / 2, 0.3f}, {0.25f, (top + 2.4f) / 2, 0.25f}, metal);
  AddShape(world, at, "Frame", engine::MeshShape::Cube, {0, 0, 0}, {6.2f, 2.7f, 0.3f}, metal);
  auto screen = MaterialOf({0.07f, 0.11f, 0.30f, 1}, "Screen");
  screen->SetFloat("_Emission", 0.9f);
  // The camera looks from negative z, so a smaller z is nearer: the frame's face is at -0.15, the
  // screen at -0.16, the timer bar at -0.18 and the texts at -0.2. Out of this order one layer
  // would hide the next.
  AddShape(world, at, "Screen", engine::MeshShape::Quad, {0, 0, -0.16f}, {5.8f, 2.3f, 1}, screen);
  // A lamp on each side shows off the sphere.
  const auto lamp = MaterialOf({1.0f, 0.93f, 0.55f, 1}, "Lamp");
  for (const float x : {-2.85f, 2.85f}) AddShape(world, at, "Lamp", engine::MeshShape::Sphere, {x, 1.2f, -0.2f}, {0.35f, 0.35f, 0.35f}, lamp);

  auto bar = MaterialOf({0.97f, 0.42f, 0.72f, 1}, "TimerBar");
  bar->SetFloat("_Emission", 1);
  stadium.timerBar = &AddShape(world, at, "TimerBar", engine::MeshShape::Quad, {0, -0.75f, -0.18f}, {4.4f, 0.2f, 1}, bar);

  const auto text = [&](const char* name, const char* words, Vec3 position, float height, Color color) {
    engine::SceneObject& object = world.CreateObject(name, &at);
    object.GetTransform().SetLocalPosition(position);
    auto& mesh = object.AddComponent<engine::TextMesh>();
    mesh.text = words;
    mesh.size = height;
    mesh.color = color;
  };
  text("KissText", "ÖPÜCÜK 12", {0, 0.45f, -0.2f}, 0.75f, {1, 1, 1, 1});
  text("ComboText", "x3", {0, -0.3f, -0.2f}, 0.5f, {1.0f, 0.85f, 0.2f, 1});
}

void BuildCanvas(engine::World& world, DevStadium& stadium) {
  engine::SceneObject& canvasObject = world.CreateObject("DevCanvas", &stadium.GetTransform());
  engine::Transform& canvas = canvasObject.GetTransform();
  canvasObject.AddComponent<engine::UiCanvas>();
  const Color panel{0.12f, 0.10f, 0.26f, 0.80f};
  const Color white{1, 1, 1, 1};

  // Anchor y runs down: 0 is the upper edge, 1 the lower. Once the x anchors are 0 and 1, a width
  // of 0 means the full width, and the pivot on the edge makes the height of 250 grow inwards.
  auto& topBar = AddUi<engine::UiImage>(world, canvas, "TopBar", {0.5f, 0}, {0, 0}, {0, 250});
  topBar.anchorMin = {0, 0};
  topBar.anchorMax = {1, 0};
  topBar.pivot = {0.5f, 0};
  topBar.color = panel;
  stadium.title = &AddLabel(world, topBar.GetTransform(), "ÇİFTLERİ EŞLEŞTİR", 76, white);
  stadium.title->anchorMax = {1, 0.7f};
  auto& status = AddUi<engine::UiText>(world, topBar.GetTransform(), "Status", {0.5f, 1}, {0, -50}, {1000, 70});
  status.text = "Bir çift bul: iki üyeye dokun";
  status.fontSize = 42;
  status.color = {1.0f, 0.85f, 0.35f, 1};
  stadium.status = &status;

  auto& bottom = AddUi<engine::UiImage>(world, canvas, "BottomPanel", {0.5f, 1}, {0, 0}, {0, 360});
  bottom.anchorMin = {0, 1};
  bottom.anchorMax = {1, 1};
  bottom.pivot = {0.5f, 1};
  bottom.color = panel;
  engine::Transform& panelAt = bottom.GetTransform();

  auto& play = AddUi<engine::UiButton>(world, panelAt, "PlayButton", {0.5f, 0.5f}, {-250, -50}, {420, 140});
  play.color = {0.18f, 0.68f, 0.34f, 1};
  AddLabel(world, play.GetTransform(), "BAŞLA", 64, white);
  play.onClick.Add(&stadium, &DevStadium::PlayPressed);
  auto& presses = AddUi<engine::UiText>(world, panelAt, "Presses", {0.5f, 0.5f}, {-250, 90}, {420, 60});
  presses.text = "Tıklama: 0";
  presses.fontSize = 42;
  presses.color = white;
  stadium.pressesText = &presses;

  auto& language = AddUi<engine::UiDropdown>(world, panelAt, "Language", {0.5f, 0.5f}, {250, -110}, {420, 80});
  language.color = {0.93f, 0.93f, 0.97f, 1};
  // SetLanguage gets the index into this list: 1 picks English, any other value Turkish, so the
  // order must stay.
  language.options = {"Türkçe", "English"};
  language.onValueChanged.Add(&stadium, &DevStadium::SetLanguage);

  auto& sound = AddUi<engine::UiToggle>(world, panelAt, "Sound", {0.5f, 0.5f}, {250, 0}, {420, 90});
  sound.color = {0.30f, 0.35f, 0.62f, 1};
  // Agrees with the "on" snapshot that OnStart selects. The listener is added only afterwards, so
  // setting up the switch plays no click.
  sound.SetIsOnWithoutNotify(true);
  sound.onValueChanged.Add(&stadium, &DevStadium::SetSound);
  auto& soundLabel = AddLabel(world, sound.GetTransform(), "Ses ve müzik", 40, white);
  soundLabel.anchorMin = {0.22f, 0};

  auto& view = AddUi<engine::UiSlider>(world, panelAt, "ViewSlider", {0.5f, 0.5f}, {250, 110}, {420, 60});
  view.color = {0.97f, 0.42f, 0.72f, 1};
  view.minValue = 35;
  view.maxValue = 70;
  // Starts at the camera's angle, 56 as Build sets it, which has to lie within 35 to 70. Without a
  // camera it starts at 50, and SetFieldOfView then does nothing.
  view.SetValueWithoutNotify(stadium.camera ? stadium.camera->fieldOfView : 50);
  view.onValueChanged.Add(&stadium, &DevStadium::SetFieldOfView);
}

}  // namespace

engine::SceneObject& DevScene::Build(engine::World& world, DevSceneSize size) {
  size.rows = std::clamp(size.rows, 1, 40);
  size.seatsPerRow = std::clamp(size.seatsPerRow, 1, 40);
  engine::SceneObject* built = nullptr;
  world.Batch([&] {
    engine::SceneObject& root = world.CreateObject("DevStadium");
    auto& stadium = root.AddComponent<DevStadium>();
    // Both mixers need both names before OnStart or SetSound asks for them.
    for (engine::AudioMixer* mixer : {&stadium.musicMixer, &stadium.effectsMixer}) {
      mixer->AddSnapshot("on", 1);
      mixer->AddSnapshot("mute", 0);
    }
    stadium.music = &root.AddComponent<engine::AudioSource>();
    stadium.music->output = &stadium.musicMixer;
    stadium.music->volume = 0.6f;
    stadium.effects = &root.AddComponent<engine::AudioSource>();
    stadium.effects->output = &stadium.effectsMixer;

    // Seen from in front of the stands and a little above, as a phone held upright shows them.
    const float depth = static_cast<float>(size.rows) * kRowDepth;
    // Backs the camera off by the larger count, so tall narrow stands fit as well as wide ones.
    // For 5 rows of 6, depth is 5.75 and wide 5.4, which puts the camera at y 5.01 and z -9.55.
    const float wide = static_cast<float>(std::max(size.seatsPerRow, size.rows)) * kSeatSpacing;
    engine::SceneObject& cameraObject = world.CreateObject("Camera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0, 3.0f + depth * 0.35f, -5.5f - wide * 0.75f});
    cameraObject.GetTransform().SetLocalEulerAngles({9, 0, 0});
    stadium.camera = &cameraObject.AddComponent<engine::Camera>();
    stadium.camera->fieldOfView = 56;
    stadium.camera->background = {0.50f, 0.72f, 0.95f, 1};

    engine::SceneObject& lightObject = world.CreateObject("Light", &root.GetTransform());
    lightObject.GetTransform().SetLocalEulerAngles({50, -30, 0});
    lightObject.AddComponent<engine::Light>();

    BuildStands(world, stadium, size);
    BuildMonitor(world, stadium, size);
    BuildCanvas(world, stadium);
    world.KeepAcrossLoads(root);
    built = &root;
  });
  return *built;
}

ScriptCommand DevSceneCommand() {
  return {"demo-scene", "demo-scene [ROWS SEATS]", 0, 2, [](ScriptContext& context, const std::vector<std::string>& args) -> engine::Status {
            DevSceneSize size;
            // The command accepts zero to two arguments, so a single one has to be refused here;
            // none means the default 5 by 6.
            if (args.size() == 1) return engine::Error{"usage: demo-scene [ROWS SEATS]"};
            if (args.size() == 2) {
              auto rows = ParseCount(args[0], "a row count");
              if (!rows) return rows.GetError();
              auto seats = ParseCount(args[1], "a seat count");
              if (!seats) return seats.GetError();
              // Refuses what Build would silently clamp, so a script learns that its size was not
              // used.
              if (*rows < 1 || *rows > 40 || *seats < 1 || *seats > 40) return engine::Error{"demo-scene takes 1 to 40 rows and seats"};
              size = {*rows, *seats};
            }
            DevScene::Build(context.host.GetGame().World(), size);
            return {};
          }};
}

}  // namespace app
