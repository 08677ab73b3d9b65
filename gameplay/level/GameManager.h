#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Managers::Camera {
class CameraMover;
}
namespace Managers::Level {
struct LevelData;
struct StageData;
}  // namespace Managers::Level

namespace Managers {

// The top of the game flow: the stages, which level is next (from the save), the scene's start-up
// settings, and progress at each level's end.
class GameManager : public engine::Component {
 public:
  [[nodiscard]] static GameManager* Instance() noexcept { return _instance.Get(); }

  Camera::CameraMover* cameraMover = nullptr;
  // The stages in play order; stage n of the save is entry n.
  const std::vector<Level::StageData>* stages = nullptr;

  [[nodiscard]] bool StageUp() const noexcept { return _stageUp; }
  void SetStageUp(bool value) noexcept { _stageUp = value; }
  [[nodiscard]] bool LevelUp() const noexcept { return _levelUp; }
  void SetLevelUp(bool value) noexcept { _levelUp = value; }
  [[nodiscard]] bool CamWillUseTime() const noexcept { return _camWillUseTime; }
  void SetCamWillUseTime(bool value) noexcept { _camWillUseTime = value; }
  [[nodiscard]] int ExtraMove() const noexcept { return _extraMove; }
  void SetExtraMove(int value) noexcept { _extraMove = value; }

  [[nodiscard]] int CurrentStageNumber() const;
  [[nodiscard]] const Level::StageData* CurrentStage() const;
  [[nodiscard]] const Level::LevelData* CurrentLevel() const;
  [[nodiscard]] int CurrentLevelNumber() const;

  void StartSceneSettings();
  void StartGame();
  void EndGame(bool isWinning);
  void MainMenuCameraSettings();
  void SetCameraSettings(engine::Vec2 yzClamping, float degree);
  void SetCvd();
  void ResetPlayerPrefs();  // nothing calls it: the developer panel's wipe deletes the preferences itself

 protected:
  void OnCreate() override;

 private:
  Camera::CameraMover* Rig();

  static inline engine::Ref<GameManager> _instance;
  bool _stageUp = false;
  bool _levelUp = false;
  bool _camWillUseTime = false;
  bool _isFirstLog = false;
  int _extraMove = 0;
};

}  // namespace Managers
