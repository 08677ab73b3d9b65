/*
 * Fills the boot scene with three service objects and one loader, and turns the loader's name into
 * its enum value. BuildBootScene makes the services first and the loader last. The loading screen
 * is a canvas whose controller is handed the text it reports on.
 */
#include "app/BootScene.h"

#include "core/ZoppEventManager.h"
#include "screens/UiBuilder.h"
#include "screens/boot/IntroController.h"
#include "screens/boot/MainMenuCanvasController.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteManager.h"

namespace app {
namespace {

using Managers::Canvases::UiBuilder;

void BuildLoadingScreen(engine::World& world) {
  auto& object = world.CreateObject("LoadingScreen");
  UiBuilder::Canvas(object, 0);
  auto& t = object.GetTransform();
  UiBuilder::Panel(t, "Background", {0.08f, 0.1f, 0.25f, 1});
  auto& title = UiBuilder::Text(t, "Title", "VELMORA", {0.5f, 0.35f}, {0, 0}, {1000, 200}, 140);
  title.color = {0.93f, 0.33f, 0.52f, 1};
  auto& screen = object.AddComponent<Managers::Canvases::MainMenuCanvasController>();
  screen.loadingText = &UiBuilder::Text(t, "LoadingText", "%0", {0.5f, 0.7f}, {0, 0}, {600, 140}, 96);
}

}  // namespace

// Only the exact lower-case words match: "Intro" gives nullopt, which the command line reports as
// an error.
std::optional<BootLoader> ParseBootLoader(std::string_view text) {
  if (text == "intro") return BootLoader::Intro;
  if (text == "loading") return BootLoader::Loading;
  return std::nullopt;
}

// The bus comes first: the remote configuration raises "OnCompletedFetch" on it, and the
// analytics facade listens to it when enabled.
void BuildBootScene(engine::World& world, BootLoader loader) {
  world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
  world.CreateObject("RemoteManager").AddComponent<Managers::RemoteManager>();
  world.CreateObject("AnalyticsManager").AddComponent<Analytics::AnalyticsManager>();
  // Just one loader is ever made, so two of them can't both try to bring up the game.
  if (loader == BootLoader::Intro) world.CreateObject("IntroController").AddComponent<IntroController>();
  else BuildLoadingScreen(world);
}

}  // namespace app
