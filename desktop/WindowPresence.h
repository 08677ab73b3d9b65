#pragma once

#include <optional>

namespace desktop {

// What the system tells a window about its place on the desktop.
enum class WindowChange { FocusLost, FocusGained, Minimized, Restored, Hidden, Shown };

// Whether the window is where a player plays it: shown, not minimised and focused. Out of that
// the game goes to the background, as a phone app does.
class WindowPresence {
 public:
  void Apply(WindowChange change);
  [[nodiscard]] bool Background() const noexcept { return !_focused || _minimized || _hidden; }
  // The background state, when it differs from the one last taken from here.
  [[nodiscard]] std::optional<bool> TakeBackgroundChange();
  // A window manager gives the focus to a window brought back or clicked; with none (a bare X
  // server) nobody would, and the game would stay in the background for good.
  [[nodiscard]] bool WantsFocusBack() const noexcept { return !_focused && !_hidden && !_minimized; }

 private:
  bool _focused = true;
  bool _minimized = false;
  bool _hidden = false;
  bool _toldBackground = false;
};

}  // namespace desktop
