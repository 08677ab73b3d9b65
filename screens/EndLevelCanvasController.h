#pragma once

#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

class GoldPriceNotice;

// The end-of-level screen: one of four panels at each opening. A won level shows its gold with the
// offer to double it for a video; a lost one leads through the extra-moves offer (once a level),
// the failure notice and the extra-lives offer, for gold or a video, or giving up.
class EndLevelCanvasController : public CanvasController {
 public:
  engine::SceneObject* successUI = nullptr;
  engine::SceneObject* failureUI = nullptr;
  engine::SceneObject* extraMoveUI = nullptr;
  engine::SceneObject* extraHealthUI = nullptr;
  engine::UiText* getGoldText = nullptr;
  engine::UiText* levelTextForSuccess = nullptr;  // its text is the layout's
  engine::UiText* levelTextForFailure = nullptr;  // its text is the layout's
  engine::UiText* extraHealthAmountWithGoldText = nullptr;
  engine::UiText* goldForExtraHealthAmountText = nullptr;
  // What the gold offers show when a press finds too little gold.
  GoldPriceNotice* extraMoveGoldNotice = nullptr;
  GoldPriceNotice* extraHealthGoldNotice = nullptr;
  engine::UiText* extraHealthAmountWithAdText = nullptr;
  engine::UiText* goldForExtraMoveAmountText = nullptr;
  engine::UiText* extraMoveAmountText = nullptr;
  // The offer's sentence, which names the same number of moves as `extraMoveAmountText`.
  engine::UiText* extraMoveDetailText = nullptr;

  void ExtraMoveWithGoldButtonPress();
  void ExtraMoveWithAdButtonPress();
  void ExtraMoveAfterAd();
  void ExtraMoveAfterAdFail();
  void ExtraMoveContinueButtonPress();
  void ContinueLoseButtonPress();
  void ExtraHealthGoldButtonPress();
  void ExtraLifeAdButtonPress();
  void AfterExtraHealthAd();
  void ExtraHealthAdFail();
  void NextLevelButtonPress();
  void DoubleRewardAdButtonPress();
  void GetDoubleGold();
  void DoubleRewardAdFail();
  void NextLevelButtonPressSuccess();
  // Shows the panel for the level's outcome now, while the screen is open.
  void ShowOutcome();

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override;
};

}  // namespace Managers::Canvases
