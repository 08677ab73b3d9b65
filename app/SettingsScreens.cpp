/*
 * Builds the settings screen and the colour-vision test screen as trees of UI objects and ties
 * them to their controllers. Each builder first makes the screen's controller, then fills a box in
 * the middle of the screen, binds the buttons to the controller's methods, and stores pointers to
 * the parts the controller works on later. Positions are fractions of the parent, with y growing
 * downwards, while sizes are in canvas units. The helpers in front hold what is shared: the shaded
 * box, the switch rows, the button labels and the member swatches.
 */
#include "app/SettingsScreens.h"

#include <array>
#include <string>

#include "app/ScreenParts.h"
#include "gameplay/members/MemberColor.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"
#include "screens/UiBuilder.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
using Managers::Canvases::CanvasType;
using Managers::Canvases::ColorBlindCanvasController;
using Managers::Canvases::SettingsCanvasController;
using Managers::Canvases::UiBuilder;
using namespace screen_parts;

constexpr Color kSwitch{0.42f, 0.3f, 0.72f, 1};

// The button's own label, which a screen rewrites (the mode's name, the language's name).
engine::UiText& LabelOf(engine::UiButton& button) {
  // The search result is dereferenced at once, so the button must already have a text somewhere
  // below it. The `true` also finds a text that is switched off.
  return *button.GetObject().GetComponentInChildren<engine::UiText>(true);
}

// A row of the settings box: its caption on the left, a switch button on the right whose icon
// shows the switch.
engine::UiImage& SwitchRow(engine::Transform& box, const std::string& name, const std::string& key, float y,
                           engine::Callback<> action) {
  // `name` is the stem of both object names: "Music" gives "MusicLabel" and "MusicSwitch". Rows in
  // one box need different stems, because script paths tell siblings apart by name.
  Caption(box, name + "Label", key, {0.3f, y}, {460, 100}, 58).alignment = engine::TextAlignment::Left;
  auto& button = box.Object().GetWorld().CreateObject(name + "Switch", &box).AddComponent<engine::UiButton>();
  // Both anchors sit on one point, so `sizeDelta` alone is the size. In a box 940 wide the button
  // covers about 604 to 824, clear of the caption, which ends at 512.
  button.anchorMin = button.anchorMax = {0.76f, y};
  button.sizeDelta = {220, 120};
  button.color = kSwitch;
  button.onClick.Add(std::move(action));
  // The caller gets the icon, not the button, since the icon is the part that changes with the
  // switch.
  return UiBuilder::Image(button.GetTransform(), "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110}, {1, 1, 1, 1});
}

// The screen background behind a box in the middle, which takes every press.
engine::Transform& Box(engine::Transform& screen, Vec2 size) {
  // The shade is made before the box so that the box and its buttons lie over it and still get
  // their presses.
  UiBuilder::Panel(screen, "Shade", kShade).raycastTarget = true;
  return UiBuilder::Image(screen, "Box", {0.5f, 0.5f}, {0, 0}, size, kBox).GetTransform();
}

// The member colours as the goal icons show them, in their enumeration's order.
Color MemberColorSwatch(Person::MemberColor color) {
  // This array and the next are both indexed by the colour's numeric value, so an entry must keep
  // the same place in each, and the value must lie in 0 to 5.
  static constexpr std::array<const char*, 6> kIcons = {"icon_heart_colorless", "icon_heart_purple",
                                                        "icon_heart_blue",      "icon_heart_red",
                                                        "icon_heart_yellow",    "icon_heart_green"};
  static constexpr std::array<Color, 6> kFallback = {Color{1, 0.8f, 0.85f, 1}, Color{0.6f, 0.2f, 0.8f, 1},
                                                     Color{0.2f, 0.4f, 1, 1},  Color{1, 0.1f, 0.15f, 1},
                                                     Color{1, 0.9f, 0.1f, 1},  Color{0.1f, 0.8f, 0.2f, 1}};
  const auto index = static_cast<std::size_t>(color);
  // The icon's material gives the colour when it is found, so a swatch follows the goal icon.
  // Otherwise the fallback at the same index is used: index 3 is "icon_heart_red" and the red
  // below it.
  const auto material = engine::Assets::FindMaterial(kIcons[index]);
  return material ? material->color : kFallback[index];
}

}  // namespace

// Lays the settings out from top to bottom in a box 1500 high. The switch rows are 0.1 apart, so
// Music is centred at 270 and Sound at 420, which leaves 30 between buttons 120 high; a new row
// means moving the ones below it.
SettingsCanvasController& BuildSettings(engine::World& world, engine::Transform& root) {
  using Settings = SettingsCanvasController;
  // The controller has to exist first, because the callbacks below are bound to its address.
  auto& settings = ScreenObject<Settings>(world, root, "Settings", CanvasType::Settings, 2);
  auto& box = Box(settings.GetTransform(), {940, 1500});

  Caption(box, "Title", "settings.title", {0.5f, 0.07f}, {800, 120}, 84).color = kPink;
  Press(UiBuilder::Button(box, "Close", "X", {0.9f, 0.06f}, {0, 0}, {120, 120}, kGrey),
        engine::Callback<>::Of(&settings, &Settings::CloseButtonPress));

  settings.musicImage =
      &SwitchRow(box, "Music", "settings.music", 0.18f, engine::Callback<>::Of(&settings, &Settings::MusicButtonPress));
  settings.soundImage =
      &SwitchRow(box, "Sound", "settings.sound", 0.28f, engine::Callback<>::Of(&settings, &Settings::SoundButtonPress));
  settings.vibrationImage = &SwitchRow(box, "Vibration", "settings.vibration", 0.38f,
                                       engine::Callback<>::Of(&settings, &Settings::VibrationButtonPress));
  // Of the three switch icons, this is the one that gets its sprite here.
  settings.vibrationImage->sprite = "vibration";

  // The colour-vision mode: the button steps through the modes, the test opens the test picture.
  Caption(box, "ColorLabel", "settings.colorVision", {0.5f, 0.48f}, {860, 80}, 50);
  // The mode button covers about 78 to 598 across the box and the test button 632 to 872, so a
  // wider mode button would soon run under its neighbour.
  auto& color = UiBuilder::Button(box, "Color", "", {0.36f, 0.56f}, {0, 0}, {520, 120}, kBlue);
  settings.colorText = &LabelOf(color);
  Press(color, engine::Callback<>::Of(&settings, &Settings::ColorButtonPress));
  Press(CaptionButton(box, "ColorTest", "settings.test", {0.8f, 0.56f}, {240, 120}, kGrey),
        engine::Callback<>::Of(&settings, &Settings::ColorTestButtonPress));

  Caption(box, "LanguageLabel", "settings.language", {0.5f, 0.65f}, {860, 80}, 50);
  auto& language = UiBuilder::Button(box, "Language", "", {0.5f, 0.73f}, {0, 0}, {560, 120}, kBlue);
  settings.languageText = &LabelOf(language);
  Press(language, engine::Callback<>::Of(&settings, &Settings::LanguageButtonPress));

  auto& home = CaptionButton(box, "Home", "settings.mainMenu", {0.5f, 0.83f}, {560, 110}, kPink);
  Press(home, engine::Callback<>::Of(&settings, &Settings::ReturnMainMenuButtonPress));
  // The controller gets the whole object, not the button component, so switching it off takes the
  // caption along.
  settings.homeButton = &home.GetObject();
  Press(CaptionButton(box, "Confirm", "settings.ok", {0.5f, 0.935f}, {420, 130}, kGreen),
        engine::Callback<>::Of(&settings, &Settings::ConfirmButtonPress));
  return settings;
}

// The introduction and the test picture have the same centre and size, so showing both would lay
// one over the other. Both are left inactive here and handed over as `firstFrame` and `testFrame`
// for the controller to switch.
ColorBlindCanvasController& BuildColorBlind(engine::World& world, engine::Transform& root) {
  using Test = ColorBlindCanvasController;
  auto& test = ScreenObject<Test>(world, root, "ColorBlind", CanvasType::ColorBlind, 2);
  auto& box = Box(test.GetTransform(), {940, 1600});
  Caption(box, "Title", "colorTest.title", {0.5f, 0.06f}, {860, 110}, 72).color = kPink;

  // The mode in effect, and the button that steps to the next one.
  auto& color = UiBuilder::Button(box, "Color", "", {0.5f, 0.15f}, {0, 0}, {620, 120}, kBlue);
  test.colorText = &LabelOf(color);
  Press(color, engine::Callback<>::Of(&test, &Test::ColorButtonPress));

  // The introduction, which the screen never opens on; its button shows the picture.
  auto& first = world.CreateObject("FirstFrame", &box).AddComponent<engine::UiElement>();
  first.anchorMin = first.anchorMax = {0.5f, 0.52f};
  first.sizeDelta = {860, 1000};
  Caption(first.GetTransform(), "Intro", "colorTest.intro", {0.5f, 0.35f}, {820, 300}, 48);
  Press(CaptionButton(first.GetTransform(), "Test", "settings.test", {0.5f, 0.75f}, {400, 130}, kGrey),
        engine::Callback<>::Of(&test, &Test::ColorTestButtonPress));
  first.GetObject().SetActive(false);
  test.firstFrame = &first.GetObject();

  // The test picture: a swatch of each member colour with its name, two columns of three.
  auto& picture = UiBuilder::Image(box, "TestFrame", {0.5f, 0.52f}, {0, 0}, {860, 1000}, {0.95f, 0.95f, 0.97f, 1});
  auto& p = picture.GetTransform();
  // The bound matches the six entries of the swatch arrays, and `k` is cast straight to the
  // colour.
  for (int k = 0; k < 6; ++k) {
    const auto member = static_cast<Person::MemberColor>(k);
    // One name serves three uses: the swatch's object, the caption's object with "Name" added, and
    // the text key after "color.".
    const std::string name(Managers::EnumText(member));
    // The remainder picks the column and the whole-number division the row: `k` = 3 gives x 0.73
    // and y 0.18 + 0.32 = 0.5.
    const Vec2 at{k % 2 == 0 ? 0.27f : 0.73f, 0.18f + 0.32f * static_cast<float>(k / 2)};
    // The shift of 30 upwards makes room for the name. In the first row the swatch covers 50 to
    // 250 of the frame's 1000, the name 270 to 340, and the next row's swatch starts at 370.
    UiBuilder::Image(p, name, at, {0, -30}, {340, 200}, MemberColorSwatch(member));
    Caption(p, name + "Name", "color." + name, {at.x, at.y + 0.125f}, {380, 70}, 48).color = {0.12f, 0.1f, 0.2f, 1};
  }
  picture.GetObject().SetActive(false);
  test.testFrame = &picture.GetObject();

  Press(CaptionButton(box, "Confirm", "settings.ok", {0.3f, 0.93f}, {360, 130}, kGreen),
        engine::Callback<>::Of(&test, &Test::ConfirmButtonPress));
  Press(CaptionButton(box, "Continue", "colorTest.continue", {0.7f, 0.93f}, {360, 130}, kGrey),
        engine::Callback<>::Of(&test, &Test::ContinueButtonPress));
  return test;
}

}  // namespace app
