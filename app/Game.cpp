#include "app/Game.h"

#include "app/ContentFolder.h"
#include "app/Scenes.h"
#include "gameplay/level/ContentLoader.h"
#include "platform/engine/Random.h"

namespace app {

Game::Game(GameSettings settings) : _settings(std::move(settings)), _world(_settings.world) {
  engine::Random::Shared().Seed(_settings.seed);
  AddBaseState();
}

Game::~Game() = default;

engine::Status Game::Boot() {
  auto content = Managers::Level::ContentLoader::Load(ResolveContentFolder(_settings.contentDir));
  if (!content) return content.GetError();
  _content = std::make_shared<const Managers::Level::ContentSet>(std::move(*content));
  RegisterScenes(_world);
  _world.LoadScene(0);
  return {};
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
  _report.Add("content", [this] {
    Json stages = Json::array();
    if (_content)
      for (const auto& stage : _content->stages) {
        Json levels = Json::array();
        for (const auto& level : stage.levelData)
          levels.push_back({{"levelID", level.levelID}, {"rounds", level.rounds.size()}});
        stages.push_back({{"stageName", stage.stageName}, {"levels", std::move(levels)}});
      }
    return Json{{"stages", std::move(stages)}};
  });
}

}  // namespace app
