#include "desktop/DesktopFrontEnd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <random>

#include <SDL.h>

#include "app/DataFolderClaim.h"
#include "app/FrameLook.h"
#include "app/SystemClock.h"
#include "app/UiScriptCommands.h"
#include "desktop/AudioDevice.h"
#include "desktop/CanvasLayout.h"
#include "desktop/FrameTarget.h"
#include "desktop/GlApi.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/PngFile.h"
#include "desktop/RenderThread.h"
#include "desktop/SceneRenderer.h"
#include "desktop/UiPainter.h"
#include "desktop/Window.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SoundSynth.h"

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

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// A player who started the game from a menu sees no standard error: the refusal is shown in a
// small window of its own too, until the player closes it.
void ShowRefusal(std::string message) {
  if (!HasDisplay()) return;
  if (!message.empty()) message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", (message + ".").c_str(), nullptr);
}

// The content folder: $VELMORA_CONTENT_DIR, else beside the build folder holding the binary,
// else the working folder's, else the source tree the binary was built from.
std::string ContentFile(const std::string& name) {
  std::vector<std::string> folders;
  if (const char* set = std::getenv("VELMORA_CONTENT_DIR")) folders.emplace_back(set);
  if (char* base = SDL_GetBasePath()) {
    folders.push_back(std::string(base) + "../content");
    folders.push_back(std::string(base) + "content");
    SDL_free(base);
  }
  folders.emplace_back("content");
  folders.emplace_back(VELMORA_BUILD_CONTENT_DIR);
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + name;
    if (std::ifstream(path)) return path;
  }
  return {};
}

// Synthesis takes tens of milliseconds: it runs on a worker while the window shows its first
// frames, and the audio device takes the clips when they are done.
std::future<ClipSet> LoadClips() {
  const std::string path = ContentFile("sounds.json");
  return std::async(std::launch::async, [path] {
    ClipSet set;
    if (path.empty()) {
      set.log.emplace_back(engine::LogLevel::Warning, "content/sounds.json not found; the game runs silent");
      return set;
    }
    auto recipes = engine::SoundSynth::Load(path);
    if (!recipes) {
      set.log.emplace_back(engine::LogLevel::Error, recipes.GetError().message);
      return set;
    }
    // One clip at a time, each kept at 16 bits once made.
    for (const auto& [name, recipe] : recipes->clips)
      set.clips.emplace(name, PcmClip::From(engine::SoundSynth::Synthesize(name, recipe, recipes->sampleRate)));
    return set;
  });
}

std::future<ClipSet> NoClips() {
  std::promise<ClipSet> none;
  none.set_value({});
  return none.get_future();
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

  _audio = std::make_unique<AudioDevice>(_settings.audio ? LoadClips() : NoClips());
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
  const bool background = !_focused || _minimized || _hidden;
  if (background == _inBackground) return;
  _inBackground = background;
  char line[96];
  std::snprintf(line, sizeof line, "%s at game time %.4f s",
                background ? "to the background" : "back from the background", _game->World().Time().GameTime());
  engine::Log::Info(line);
  // As a phone app going to the background and coming back.
  _game->World().SetApplicationPaused(background);
  _audio->SetPaused(background);
}

void DesktopFrontEnd::TakeFocusBack() {
  // A window manager gives the focus to a window brought back or clicked; with none (a bare X
  // server) nobody would, and the game would stay in the background for good.
  if (!_focused && !_hidden && !_minimized) _window->TakeFocus();
}

void DesktopFrontEnd::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      _focused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _focused = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimized = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      _minimized = false;
      TakeFocusBack();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      _hidden = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      _hidden = false;
      TakeFocusBack();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // Uncovered while paused: show the last frame again rather than a hole.
      if (_game->World().ApplicationPaused() && _drawn.width > 1) {
        _gl->Post([this] {
          _target->PresentToWindow();
          _window->Swap();
        });
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      _quit = true;
      break;
    default:
      break;
  }
  UpdatePause();
}

void DesktopFrontEnd::PumpEvents() {
  // Pointer positions map through the window's size as it is at each event: a size change
  // earlier in the queue applies to the events after it.
  engine::Vec2 scale = _window->PixelScale();
  Viewport drawable = _window->DrawableSize();
  std::optional<PixelSample> pendingMove;  // mouse moves between other events collapse to the last
  const auto flushMove = [&] {
    if (pendingMove) Post(*pendingMove);
    pendingMove.reset();
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        _quit = true;
        break;
      case SDL_WINDOWEVENT:
        flushMove();
        OnWindowEvent(event.window);
        scale = _window->PixelScale();
        drawable = _window->DrawableSize();
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
          flushMove();
          _window->ToggleFullscreen();
          scale = _window->PixelScale();
          drawable = _window->DrawableSize();
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        pendingMove =
            PixelSample{PointerPhase::Move,
                        0,
                        {static_cast<float>(event.motion.x) * scale.x, static_cast<float>(event.motion.y) * scale.y}};
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.type == SDL_MOUSEBUTTONDOWN) TakeFocusBack();
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        flushMove();
        Post({event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
              0,
              {static_cast<float>(event.button.x) * scale.x, static_cast<float>(event.button.y) * scale.y}});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        flushMove();
        auto [found, added] = _fingers.try_emplace(event.tfinger.fingerId, 0);
        if (added) {
          int id = 1;
          for (bool taken = true; taken; ++id) {
            taken = false;
            for (const auto& [finger, pointer] : _fingers) taken = taken || pointer == id;
            if (!taken) break;
          }
          found->second = id;
        }
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        Post({phase,
              found->second,
              {event.tfinger.x * static_cast<float>(drawable.width),
               event.tfinger.y * static_cast<float>(drawable.height)}});
        if (phase == PointerPhase::Up) _fingers.erase(found);
        break;
      }
      default:
        break;
    }
  }
  flushMove();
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
  const engine::Vec2 scale = _window->PixelScale();
  const int x = static_cast<int>(pixel.x / scale.x);
  const int y = static_cast<int>(pixel.y / scale.y);
  SDL_Event event{};
  if (phase == PointerPhase::Move) {
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = _window->Id();
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = _window->Id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

void DesktopFrontEnd::PushFocus(bool focused) const {
  PushWindowChange(focused ? WindowChange::FocusGained : WindowChange::FocusLost);
}

void DesktopFrontEnd::PushWindowChange(WindowChange change) const {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = _window->Id();
  switch (change) {
    case WindowChange::FocusLost:
      event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    case WindowChange::FocusGained:
      event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case WindowChange::Minimized:
      event.window.event = SDL_WINDOWEVENT_MINIMIZED;
      break;
    case WindowChange::Restored:
      event.window.event = SDL_WINDOWEVENT_RESTORED;
      break;
    case WindowChange::Hidden:
      event.window.event = SDL_WINDOWEVENT_HIDDEN;
      break;
    case WindowChange::Shown:
      event.window.event = SDL_WINDOWEVENT_SHOWN;
      break;
  }
  SDL_PushEvent(&event);  // safe from any thread
}

void DesktopFrontEnd::PushFullscreenKey() const {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = _window->Id();
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_F11;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
}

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

void DesktopFrontEnd::PushClose() const {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

namespace {

void ClickAtPixel(const DesktopFrontEnd& desktop, engine::Vec2 pixel) {
  desktop.PushMouse(PointerPhase::Move, pixel);
  desktop.PushMouse(PointerPhase::Down, pixel);
  desktop.PushMouse(PointerPhase::Up, pixel);
}

// Clicks the mouse at a point of the canvas, through the window's event queue. The ad card covers
// every element while it is up.
engine::Status ClickAtCanvasPoint(DesktopFrontEnd& desktop, engine::Vec2 canvasPoint) {
  if (desktop.GetGame().Ads().CurrentShow())
    return engine::Error{"an ad covers the window: wait for its end, or close it with 'ad close'"};
  if (desktop.Drawable().width == 0) desktop.RunFrames(1);  // the canvas fits the window once one is drawn
  const Viewport size = desktop.Drawable();
  const engine::Vec2 pixel = CanvasLayout::ForWorld(desktop.GetGame().World(), size).ToPixels(canvasPoint);
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(size.width) ||
      pixel.y >= static_cast<float>(size.height))
    return engine::Error{"the point to press lies outside the window"};
  ClickAtPixel(desktop, pixel);
  return {};
}

app::UiPresser WindowUiPresser(DesktopFrontEnd& desktop) {
  app::UiPresser presser;
  presser.click = [&desktop](app::ScriptContext&, engine::UiElement&, engine::Vec2 canvasPoint) -> engine::Status {
    if (auto clicked = ClickAtCanvasPoint(desktop, canvasPoint); !clicked) return clicked;
    desktop.RunFrames(1);
    return {};
  };
  // As a player picks: a click opens the list, a click on the option picks it.
  presser.pick = [&desktop](app::ScriptContext&, engine::UiDropdown& dropdown, int index) -> engine::Status {
    const engine::UiRect option = engine::PointerRouter::DropdownOptionRect(dropdown, index);
    if (auto opened = ClickAtCanvasPoint(desktop, app::UiCentre(dropdown)); !opened) return opened;
    if (auto picked = ClickAtCanvasPoint(desktop, {option.x + option.width / 2, option.y + option.height / 2}); !picked)
      return picked;
    desktop.RunFrames(1);
    return {};
  };
  return presser;
}

}  // namespace

app::ScriptCommands WindowCommands(DesktopFrontEnd& desktop) {
  const app::ScriptCommands game = app::ScriptCommands::Default();
  app::ScriptCommands commands;
  for (app::ScriptCommand command : game.All()) {
    if (command.name == "click" || command.name == "select" || command.name == "toggle") continue;
    if (command.name == "tap") {
      command.usage = "tap CHAIR_ID | tap X Y";
      command.maxArgs = 2;
      command.run = [&desktop, chairTap = command.run](app::ScriptContext& context,
                                                       const std::vector<std::string>& args) -> engine::Status {
        if (args.size() == 1) return chairTap(context, args);
        auto x = app::ParseCount(args[0], "a pixel column");
        if (!x) return x.GetError();
        auto y = app::ParseCount(args[1], "a pixel row");
        if (!y) return y.GetError();
        const Viewport size = desktop.Drawable();  // 0 x 0 before the first frame
        if (size.width > 0 && (*x >= size.width || *y >= size.height))
          return engine::Error{"pixel " + args[0] + "," + args[1] + " is outside the " + std::to_string(size.width) +
                               "x" + std::to_string(size.height) + " window"};
        ClickAtPixel(desktop, {static_cast<float>(*x) + 0.5f, static_cast<float>(*y) + 0.5f});
        desktop.RunFrames(1);
        return {};
      };
    }
    if (command.name == "ad") {
      // The player's choice on the card: a click on its close button.
      command.usage += "|close";
      command.run = [&desktop, scripted = command.run](app::ScriptContext& context,
                                                       const std::vector<std::string>& args) -> engine::Status {
        if (args.empty() || args[0] != "close") return scripted(context, args);
        if (!desktop.GetGame().Ads().CurrentShow()) return engine::Error{"no ad is on screen to close"};
        ClickAtPixel(desktop, AdCard::LayoutFor(desktop.Drawable()).close.Centre());
        desktop.RunFrames(1);
        return {};
      };
    }
    commands.Add(std::move(command));
  }
  AddUiCommands(commands, WindowUiPresser(desktop));
  return commands;
}

int Run(const app::Options& options, std::ostream& out, std::ostream& err) {
  const bool screenshot = options.mode == app::RunMode::Screenshot;
  app::GameSettings game;
  game.seed = options.seed ? *options.seed : std::random_device{}();
  game.dataDir = options.dataDir;
  game.boot = options.boot;
  game.developer = options.developer;
  if (!options.seed) engine::Log::Info("random seed " + std::to_string(game.seed));

  std::ifstream script;
  if (options.scriptPath && *options.scriptPath != "-") {
    if (const engine::Status opened = app::OpenScriptFile(*options.scriptPath, script); !opened) {
      err << "velmora: " << opened.GetError().message << std::endl;
      return 2;
    }
  }

  DesktopSettings settings;
  settings.fixedStep = screenshot;
  // A screenshot plays no sound: no device is opened and nothing is synthesised for it.
  settings.audio = !screenshot;
  settings.fps = options.fps;
  // VELMORA_WINDOW_SIZE=WxH (window points): other shapes than the phone's, for trying layouts.
  if (const char* size = std::getenv("VELMORA_WINDOW_SIZE")) {
    int width = 0;
    int height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width >= 64 && height >= 64 && width <= 8192 &&
        height <= 8192) {
      settings.width = width;
      settings.height = height;
    } else {
      engine::Log::Warning(std::string("VELMORA_WINDOW_SIZE '") + size +
                           "' is not WxH (64 to 8192); using the default");
    }
  }
  // VELMORA_SAMPLES=N: samples per pixel (1 for none), whatever the renderer.
  if (const char* samples = std::getenv("VELMORA_SAMPLES")) {
    int count = 0;
    if (std::sscanf(samples, "%d", &count) == 1 && count >= 1 && count <= 16) settings.samples = count;
    else
      engine::Log::Warning(std::string("VELMORA_SAMPLES '") + samples + "' is not 1 to 16; the renderer's own choice");
  }
  // Held until the process ends, after the quit hooks' last writes.
  const auto dataFolder = app::ClaimDataFolder(game.dataDir);
  if (!dataFolder) {
    err << "velmora: " << dataFolder.GetError().message << std::endl;
    if (!screenshot) ShowRefusal(dataFolder.GetError().message);
    return app::kDataFolderInUse;
  }
  auto frontEnd = DesktopFrontEnd::Open(std::move(game), settings);
  if (!frontEnd) {
    err << "velmora: " << frontEnd.GetError().message << std::endl;
    return kNoVideo;
  }
  DesktopFrontEnd& desktop = **frontEnd;

  app::ScriptRunner runner(desktop, WindowCommands(desktop), out, err);
  int code = 0;
  if (options.scriptPath) code = runner.Run(*options.scriptPath == "-" ? std::cin : script);

  if (screenshot) {
    if (code == 0) {
      desktop.RunFrames(options.screenshotFrames);
      if (auto written = desktop.WriteScreenshot(options.screenshotPath); !written) {
        err << "velmora: " << written.GetError().message << std::endl;
        code = 1;
      } else {
        const Viewport size = desktop.Drawable();
        out << "screenshot written: " << options.screenshotPath << " (" << size.width << "x" << size.height << ")"
            << std::endl;
      }
    }
  } else if (code == 0 && !runner.QuitRequested()) {
    desktop.RunUntilClosed();
  }
  desktop.GetGame().Shutdown();
  return code;
}

}  // namespace desktop
