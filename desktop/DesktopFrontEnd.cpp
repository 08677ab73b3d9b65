#include "desktop/DesktopFrontEnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>

#include <SDL.h>

#include "app/ContentFolder.h"
#include "app/FrameLook.h"
#include "app/SystemClock.h"
#include "desktop/AudioDevice.h"
#include "desktop/FrameTarget.h"
#include "desktop/GlApi.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/PngFile.h"
#include "desktop/RenderThread.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SoundClips.h"
#include "desktop/UiPainter.h"
#include "desktop/Window.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"

namespace desktop {
namespace {

// A frame longer than this counts as this long, so a hitch (a dragged window, a slow disk) does
// not jump animations.
constexpr double kMaxFrameDelta = 0.1;

// Renderers that draw on the processor.
bool SoftwareRenderer(const std::string& name) {
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (name.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace

DesktopFrontEnd::DesktopFrontEnd(app::GameSettings game, DesktopSettings settings) : _settings(settings) {
  _settings.fps = std::clamp(_settings.fps, 1, 1000);
  if (!_settings.fixedStep) game.world.clock.maxDeltaTime = kMaxFrameDelta;
  _game = std::make_unique<app::Game>(std::move(game));
}

engine::Result<std::unique_ptr<DesktopFrontEnd>> DesktopFrontEnd::Open(app::GameSettings game,
                                                                       DesktopSettings settings) {
  std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(std::move(game), settings));
  if (auto started = frontEnd->Start(); !started) return started.GetError();
  return frontEnd;
}

engine::Status DesktopFrontEnd::Start() {
  // The UI font is rasterised while the window and its renderer start.
  std::future<ImGuiLayer::FontAtlas> fonts = std::async(std::launch::async, &ImGuiLayer::BuildFonts);
  // Explicit, rather than SDL's own fallback after failed probes: with no display, screenshots
  // and tests render off screen (same pixels, through EGL); a player needs a display.
  if (!std::getenv("SDL_VIDEODRIVER") && !HasDisplay()) {
    if (!_settings.fixedStep)
      return engine::Error{"no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)"};
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click on the window also plays
  // The game's name, not the program file's (velmora-window), for the window's class and the
  // sound server's list; a player's own settings win.
  SDL_SetHint(SDL_HINT_APP_NAME, "velmora");
  ::setenv("SDL_VIDEO_X11_WMCLASS", "velmora", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return engine::Error{std::string("no video driver works here: ") + SDL_GetError()};
  _sdlStarted = true;

  WindowSettings windowSettings;
  windowSettings.width = _settings.width;
  windowSettings.height = _settings.height;
  windowSettings.vsync = !_settings.fixedStep;
  windowSettings.fitDisplay = !_settings.fixedStep;
  auto window = Window::Open(windowSettings);
  if (!window) return engine::Error{"no video driver works here: " + window.GetError().message};
  _window = std::move(*window);
  // From here on every GL call is made on the render thread.
  _gl = std::make_unique<RenderThread>(*_window);
  if (auto ready = _gl->Call([this, &fonts] { return StartRenderer(fonts.get()); }); !ready) return ready.GetError();
  _painter = std::make_unique<UiPainter>(*_imgui);
  _sceneFrame = std::make_unique<SceneFrame>();

  _audio = std::make_unique<AudioDevice>(
      LoadSoundClips(_settings.audio, app::ResolveContentFolder(_game->Settings().contentDir)));
  if (_settings.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      engine::Log::Warning(std::string("no sound (") + SDL_GetError() + "); the game runs silent");
    else _audio->Open();
  }

  _game->World().Wall().Set(app::SystemLocalTime());
  if (auto booted = _game->Boot(); !booted) return booted.GetError();
  return {};
}

engine::Status DesktopFrontEnd::StartRenderer(ImGuiLayer::FontAtlas fonts) {
  engine::Log::Info(std::string("video driver ") + SDL_GetCurrentVideoDriver() + ", " +
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  _scene = std::make_unique<SceneRenderer>();
  if (auto ready = _scene->Init(); !ready) return ready.GetError();
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _target = std::make_unique<FrameTarget>(_settings.samples.value_or(SoftwareRenderer(renderer) ? 1 : 4));
  engine::Log::Info("frames drawn with " + std::to_string(_target->Samples()) + " samples per pixel");
  _target->PrepareCopy();
  _imgui = std::make_unique<ImGuiLayer>();
  return _imgui->Init(std::move(fonts));
}

DesktopFrontEnd::~DesktopFrontEnd() {
  // The order matters: GL objects go while their context lives, on the thread that holds it;
  // audio stops before its clips.
  _audio.reset();
  const auto releaseGl = [this] {
    _painter.reset();
    _imgui.reset();
    _target.reset();
    _scene.reset();
  };
  if (_gl) {
    try {
      _gl->Wait();
    } catch (...) {  // a frame that failed to draw: its objects still go
    }
    _gl->Call(releaseGl);
    _gl.reset();  // the context comes back to this thread
  }
  releaseGl();
  _game.reset();
  _window.reset();
  if (_sdlStarted) SDL_Quit();
}

void DesktopFrontEnd::RunFrames(int frames) {
  for (int i = 0; i < frames && !_quit; ++i) {
    _game->World().Wall().Advance(FrameStep());
    Frame(FrameStep());
  }
}

void DesktopFrontEnd::RunUntilClosed() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  SDL_DisplayMode mode{};
  const int refresh =
      SDL_GetWindowDisplayMode(_window->Handle(), &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  while (!_quit && !_game->World().HasQuit()) {
    if (_game->World().ApplicationPaused()) {
      // In the background: sleep until the window hears something. The time asleep is no frame's.
      SDL_WaitEvent(nullptr);
      PumpEvents();
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - last) / frequency;
    last = now;
    _game->World().Wall().Set(app::SystemLocalTime());
    Frame(delta);
    if (!_window->VsyncOn()) {
      // No vsync from the driver: wait out the rest of the display's frame instead.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double wait = 1.0 / refresh - spent;
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
}

void DesktopFrontEnd::Frame(double realDelta) {
  PumpEvents();
  if (_game->World().ApplicationPaused()) return;  // a paused application gets no frames
  _game->Step(realDelta);
  _audio->Update();
  Render(static_cast<float>(realDelta));
}

void DesktopFrontEnd::Post(const PixelSample& sample) {
  const Viewport viewport = _window->DrawableSize();
  engine::World& world = _game->World();
  world.Post([this, &world, sample, viewport] {
    if (_adCard.Route(sample, viewport, _game->Ads())) {
      if (sample.phase == PointerPhase::Up) _game->Pointers().Cancel(RouterSample(world, sample, viewport));
      return;
    }
    _game->Pointers().Route(world, RouterSample(world, sample, viewport));
  });
}

void DesktopFrontEnd::UpdatePause() {
  const std::optional<bool> background = _presence.TakeBackgroundChange();
  if (!background) return;
  char line[96];
  std::snprintf(line, sizeof line, "%s at game time %.4f s",
                *background ? "to the background" : "back from the background", _game->World().Time().GameTime());
  engine::Log::Info(line);
  // As a phone app going to the background and coming back.
  _game->World().SetApplicationPaused(*background);
  _audio->SetPaused(*background);
}

void DesktopFrontEnd::TakeFocusBack() {
  if (_presence.WantsFocusBack()) _window->TakeFocus();
}

void DesktopFrontEnd::PumpEvents() {
  WindowEventHandlers handlers;
  handlers.pointer = [this](const PixelSample& sample) { Post(sample); };
  handlers.change = [this](WindowChange change) {
    _presence.Apply(change);
    if (change == WindowChange::Restored || change == WindowChange::Shown) TakeFocusBack();
    UpdatePause();
  };
  handlers.exposed = [this] {
    // Uncovered while paused: show the last frame again rather than a hole.
    if (_game->World().ApplicationPaused() && _drawn.width > 1) {
      _gl->Post([this] {
        _target->PresentToWindow();
        _window->Swap();
      });
    }
  };
  handlers.close = [this] { _quit = true; };
  handlers.fullscreenKey = [this] { _window->ToggleFullscreen(); };
  handlers.buttonDown = [this] { TakeFocusBack(); };
  _events.Pump(*_window, handlers);
}

void DesktopFrontEnd::Render(float realDelta) {
  // The last frame is drawn to its end: its scene lists and ImGui's draw lists may be rebuilt.
  _gl->Wait();
  const Viewport viewport = _window->DrawableSize();
  // Animators hold their poses back until someone looks: the frame is about to be drawn.
  _game->World().Poses().SettleAll();
  const engine::World& world = _game->World();
  // The game maps world points to the screen (icons that fly from a seat) at this size.
  if (engine::Camera* camera = engine::Camera::Main())
    camera->screenSize = {static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  _drawn = {std::max(viewport.width, 1), std::max(viewport.height, 1)};  // as the frame target takes it
  const CameraView view = CameraView::FromWorld(world, viewport);
  // The colour filter and the stage's look apply to everything drawn, screens included.
  const engine::ColorMatrix colors = app::FrameColorMatrix(_game->Content());
  SceneRenderer::Prepare(world, view, *_sceneFrame);
  // The render thread draws the scene while the UI is built here.
  _gl->Post([this, viewport, colors] {
    _target->Begin(viewport);
    _scene->SetColorMatrix(colors);
    _lastDrawCalls = _scene->Draw(*_sceneFrame);
    _target->ResolveScene();
  });
  _imgui->BeginFrame(viewport, realDelta);
  _painter->PaintWorldSprites(world, view);
  _painter->PaintWorldTexts(world, view);
  _painter->PaintCanvases(world, viewport, _game->Pointers());
  if (const auto show = _game->Ads().CurrentShow()) _adCard.Paint(*_imgui, *show, viewport);
  _imgui->FinishFrame(colors);
  _gl->Post([this] {
    _imgui->DrawFrame();
    _target->PresentToWindow();
    _window->Swap();
  });
}

std::vector<std::uint8_t> DesktopFrontEnd::Pixels() const {
  return _gl->Call([this] { return _target->ReadPixels(); });
}

Viewport DesktopFrontEnd::Drawable() const { return _drawn; }

void DesktopFrontEnd::WaitForGpu() const {
  _gl->Call([] { glFinish(); });
}

int DesktopFrontEnd::Samples() const {
  return _gl->Call([this] { return _target->Samples(); });
}

int DesktopFrontEnd::LastDrawCalls() const {
  _gl->Wait();
  return _lastDrawCalls;
}

std::size_t DesktopFrontEnd::LastTriangleCount() const {
  return _gl->Call([this] { return _scene->LastTriangleCount(); });
}

std::size_t DesktopFrontEnd::LastInstanceCount() const {
  return _gl->Call([this] { return _scene->LastInstanceCount(); });
}

bool DesktopFrontEnd::FontHasGlyphs(const std::string& utf8) const { return _imgui->HasGlyphs(utf8); }

engine::Status DesktopFrontEnd::WriteScreenshot(const std::string& path) {
  if (Drawable().width == 0) Render(0);
  return _gl->Call([this, &path, size = Drawable()] {
    const FrameTarget& target = *_target;
    return WritePng(path, size,
                    [&target](int first, int count, std::uint8_t* rgba) { target.ReadRows(first, count, rgba); });
  });
}

void DesktopFrontEnd::PushMouse(PointerPhase phase, engine::Vec2 pixel) const {
  WindowEvents::PushMouse(*_window, phase, pixel);
}

void DesktopFrontEnd::PushFocus(bool focused) const {
  PushWindowChange(focused ? WindowChange::FocusGained : WindowChange::FocusLost);
}

void DesktopFrontEnd::PushWindowChange(WindowChange change) const { WindowEvents::PushChange(*_window, change); }

void DesktopFrontEnd::PushFullscreenKey() const { WindowEvents::PushFullscreenKey(*_window); }

void DesktopFrontEnd::PushClose() const { WindowEvents::PushClose(); }

std::optional<Viewport> DesktopFrontEnd::WindowSystemSize() const { return _window->SystemSize(); }

std::optional<Viewport> DesktopFrontEnd::WindowSystemIconSize() const { return _window->SystemIconSize(); }

bool DesktopFrontEnd::Fullscreen() const { return _window->Fullscreen(); }

Viewport DesktopFrontEnd::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window->Handle(), &width, &height);
  return {width, height};
}

std::optional<Viewport> DesktopFrontEnd::DisplayUsableSize() const {
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(_window->Handle());
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  return Viewport{usable.w, usable.h};
}

std::string DesktopFrontEnd::VideoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

}  // namespace desktop
