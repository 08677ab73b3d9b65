/*
 * Copies the slider's value into the label when both are assigned.
 */
#include "screens/effects/SliderControllerMagnitude.h"

#include "platform/engine/Culture.h"

void SliderControllerMagnitude::WhenValueChange() {
  if (slider && valueLabel) valueLabel->text = engine::Culture::Current().Fixed(slider->Value(), 2);
}
