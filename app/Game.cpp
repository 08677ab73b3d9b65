#include "app/Game.h"

#include "app/Scenes.h"
#include "platform/engine/Random.h"

namespace app {

Game::Game(GameSettings settings) : _settings(std::move(settings)), _world(_settings.world) {
  engine::Random::Shared().Seed(_settings.seed);
  AddBaseState();
}

Game::~Game() = default;

void Game::Boot() {
  RegisterScenes(_world);
  _world.LoadScene(0);
}

void Game::Shutdown() { _world.Quit(); }

void Game::AddBaseState() {
  _report.Add("frame", [this] { return Json(_world.Time().FrameCount()); });
  _report.Add("gameTime", [this] { return Json(_world.Time().GameTime()); });
  _report.Add("realTime", [this] { return Json(_world.Time().RealTime()); });
  _report.Add("timeScale", [this] { return Json(_world.Time().TimeScale()); });
  _report.Add("scene", [this] { return Json(_world.ActiveSceneIndex()); });
  _report.Add("roots", [this] {
    Json roots = Json::array();
    for (const auto* root : _world.Roots())
      if (root->ActiveSelf() && !root->IsPendingDestroy()) roots.push_back(root->Name());
    return roots;
  });
}

}  // namespace app
