#pragma once

#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

class GoldPriceNotice;

// The home screen between levels: a page per stage (name, stadium picture, locked and finished
// marks), the next level, gold and lives, the progress slider through the current stage with its
// stream of kisses after a won level, Play, and the lives offer.
class StageCanvas : public CanvasController {
 public:
  engine::UiText* levelText = nullptr;
  engine::UiText* stageText = nullptr;
  engine::UiText* goldText = nullptr;
  engine::UiImage* stadiumImage = nullptr;  // tinted black while locked; the kisses start here
  engine::UiSlider* kissSlider = nullptr;
  engine::UiElement* kissFillUIDestinationPoint = nullptr;
  const engine::Template* kissImage = nullptr;
  float kissToTargetTime = 0.5f;
  engine::Animator* lipAnimator = nullptr;
  engine::SceneObject* lockObject = nullptr;
  engine::SceneObject* completeObject = nullptr;
  engine::UiText* heartText = nullptr;
  engine::UiText* lockedStadiumText = nullptr;
  engine::UiText* finishedStadiumText = nullptr;
  engine::SceneObject* extraMoveUI = nullptr;  // the lives offer
  engine::UiText* extraHealthAmountWithGoldText = nullptr;
  engine::UiText* goldForExtraHealthAmountText = nullptr;
  // What the lives offer shows when a press finds too little gold.
  GoldPriceNotice* extraHealthGoldNotice = nullptr;
  engine::UiText* extraHealthAmountWithAdText = nullptr;

  static const int IsEnter;

  void NextStageButtonPress();
  void BeforeStageButtonPress();
  void PlayButtonPress();
  void SettingsButtonPress();
  void ActivateExtraMoveUI();
  void ExtraMoveGoldButtonPress();
  void ExtraMoveAdButtonPress();
  void ExtraMoveCancelButtonPress();
  void AfterExtraHealthAd();
  void ExtraHealthAdFail();
  void UpdateHeartText(int amount);

  [[nodiscard]] int StagePage() const noexcept { return _stagePage; }
  // The kiss icons of the running stream that still exist, and how many the stream made.
  [[nodiscard]] int KissIconsInFlight() const;
  [[nodiscard]] int KissIconsMade() const noexcept { return static_cast<int>(_kissSliderFillUIImages.size()); }

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override;

 private:
  void UpdateKissSliderAfterLevelUp();
  void UpdateKissSlider();
  void UpdateStadium(int index, bool isLevelUp);
  void WriteGold();
  [[nodiscard]] float CurrentStageFraction() const;
  [[nodiscard]] engine::Routine FillSlider(float totalTime);
  [[nodiscard]] engine::Routine KissesToSlider(int kissCount);
  [[nodiscard]] engine::Routine KissMove(engine::Ref<engine::UiElement> thisImage);

  // Weak handles: an icon that landed is gone, and closing destroys only what is left.
  std::vector<engine::Ref<engine::UiElement>> _kissSliderFillUIImages;
  int _stagePage = 0;
  int lockedCounter = 0;  // nothing reads it
};

}  // namespace Managers::Canvases
