#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Script.h"
#include "desktop/AdCard.h"
#include "desktop/CameraView.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/PixelSample.h"
#include "desktop/WindowEvents.h"
#include "desktop/WindowPresence.h"
#include "platform/engine/Result.h"

namespace desktop {

class AudioDevice;
class FrameTarget;
class RenderThread;
class SceneRenderer;
struct SceneFrame;
class UiPainter;
class Window;

struct DesktopSettings {
  int width = 540;  // window points
  int height = 960;
  // Screenshots and tests: a fixed frame step of 1/fps, no vsync, and the off-screen video driver
  // when there is no display. Otherwise frames follow the display and real time.
  bool fixedStep = false;
  int fps = 60;
  bool audio = true;
  // Samples per pixel for smooth edges, at most what the renderer offers; 1 draws without.
  // Unset: 4 on a graphics card; none on a software renderer, where samples would cost the frame
  // its budget (the scene then takes two to three times as long).
  std::optional<int> samples;
};

// The window front end: it owns the loop. Each frame it posts the window's pointer samples to the
// world, steps the game, mixes the sounds the game started, and draws the scene, the world texts
// and the UI tree; while the window is out of a player's sight the game is in the background.
class DesktopFrontEnd final : public app::ScriptHost {
 public:
  // Starts SDL, opens the window and the GL context and boots the game. The error says what is
  // missing (no display, no GL 3.3).
  [[nodiscard]] static engine::Result<std::unique_ptr<DesktopFrontEnd>> Open(app::GameSettings game,
                                                                             DesktopSettings settings);
  ~DesktopFrontEnd() override;

  // ---- ScriptHost: frames at the fixed step, each one drawn
  void RunFrames(int frames) override;
  [[nodiscard]] double FrameStep() const override { return 1.0 / _settings.fps; }
  [[nodiscard]] app::Game& GetGame() override { return *_game; }

  // Frames at the display's rate until the window closes (or the game quits). While the
  // application is paused (the window minimised, hidden or out of focus) no frames run and
  // nothing is drawn: the loop sleeps until the window hears something, and game time goes on
  // from where it stopped, as a phone app's does after a spell in the background.
  void RunUntilClosed();
  [[nodiscard]] bool QuitRequested() const noexcept { return _quit; }

  // The last frame drawn: RGBA rows from the top, in drawable pixels.
  [[nodiscard]] std::vector<std::uint8_t> Pixels() const;
  [[nodiscard]] Viewport Drawable() const;
  // Draws a frame first when none has been drawn (a screenshot after 0 frames).
  [[nodiscard]] engine::Status WriteScreenshot(const std::string& path);
  [[nodiscard]] int LastDrawCalls() const;
  // The scene's triangles in the last frame, and its drawn copies of shapes.
  [[nodiscard]] std::size_t LastTriangleCount() const;
  [[nodiscard]] std::size_t LastInstanceCount() const;
  // The samples per pixel the frame is drawn with (1: none).
  [[nodiscard]] int Samples() const;
  // Waits until the GPU has finished the frames drawn (timings: an off-screen swap does not).
  void WaitForGpu() const;
  // Whether the UI font draws every letter of `utf8` (Turkish needs Latin Extended-A).
  [[nodiscard]] bool FontHasGlyphs(const std::string& utf8) const;

  // Put events into the window's queue as the system would, for tests and scripted clicks:
  // `pixel` is a drawable pixel from the top left.
  void PushMouse(PointerPhase phase, engine::Vec2 pixel) const;
  void PushFocus(bool focused) const;
  void PushWindowChange(WindowChange change) const;
  // As the window's close button does.
  void PushClose() const;
  // The full-screen key (F11).
  void PushFullscreenKey() const;
  [[nodiscard]] bool Fullscreen() const;
  // The window's size as the window system has it, where it can be asked (X).
  [[nodiscard]] std::optional<Viewport> WindowSystemSize() const;
  // The size of the window's icon as the window system has it (0 x 0 for none), where it can be
  // asked (X).
  [[nodiscard]] std::optional<Viewport> WindowSystemIconSize() const;
  [[nodiscard]] std::string VideoDriver() const;
  // The window's size in points, and the room its display offers (without panels and docks).
  [[nodiscard]] Viewport WindowSize() const;
  [[nodiscard]] std::optional<Viewport> DisplayUsableSize() const;

 private:
  DesktopFrontEnd(app::GameSettings game, DesktopSettings settings);
  [[nodiscard]] engine::Status Start();
  // The renderer's part of the start, on the render thread.
  [[nodiscard]] engine::Status StartRenderer(ImGuiLayer::FontAtlas fonts);
  void Frame(double realDelta);
  void PumpEvents();
  void Post(const PixelSample& sample);
  void Render(float realDelta);
  // Sends the application to the background, or brings it back, when the window's state says so.
  void UpdatePause();
  void TakeFocusBack();

  DesktopSettings _settings;
  std::unique_ptr<app::Game> _game;
  std::unique_ptr<Window> _window;
  std::unique_ptr<RenderThread> _gl;        // makes every GL call once the window is open
  std::unique_ptr<SceneFrame> _sceneFrame;  // what the render thread draws the scene from
  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<FrameTarget> _target;
  std::unique_ptr<ImGuiLayer> _imgui;
  std::unique_ptr<UiPainter> _painter;
  std::unique_ptr<AudioDevice> _audio;
  AdCard _adCard;  // over the game while an ad shows, taking the pointer
  WindowEvents _events;
  WindowPresence _presence;
  bool _sdlStarted = false;
  bool _quit = false;
  int _lastDrawCalls = 0;
  Viewport _drawn{0, 0};  // the last frame's size in pixels; none before the first
};

}  // namespace desktop
