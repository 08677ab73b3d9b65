#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ui.h"

// Shows a slider's value as text with two decimals in the device's culture ("0.50").
class SliderControllerMagnitude : public engine::Component {
 public:
  engine::UiSlider* slider = nullptr;
  engine::UiText* valueLabel = nullptr;

  // Bound to the slider's value change.
  void WhenValueChange();

 protected:
  void OnStart() override { WhenValueChange(); }
};
