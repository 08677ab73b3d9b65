/*
 * Folds window changes into three independent flags, so that undoing one leaves the others
 * standing, and reports each switch of the resulting background state once.
 */
#include "desktop/WindowPresence.h"

namespace desktop {

void WindowPresence::Apply(WindowChange change) {
  switch (change) {
    case WindowChange::FocusLost:
      _focused = false;
      break;
    case WindowChange::FocusGained:
      _focused = true;
      break;
    case WindowChange::Minimized:
      _minimized = true;
      break;
    case WindowChange::Restored:
      _minimized = false;
      break;
    case WindowChange::Hidden:
      _hidden = true;
      break;
    case WindowChange::Shown:
      _hidden = false;
      break;
  }
}

std::optional<bool> WindowPresence::TakeBackgroundChange() {
  // Focus lost and regained between two calls reports nothing.
  if (Background() == _toldBackground) return std::nullopt;
  _toldBackground = Background();
  return _toldBackground;
}

}  // namespace desktop
