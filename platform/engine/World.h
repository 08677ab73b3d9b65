#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Template.h"
#include "platform/engine/WallClock.h"

namespace engine {

struct WorldSettings {
  ClockSettings clock;
  // Frames a background scene load takes, so a loading screen has progress to show.
  int asyncLoadFrames = 30;
  // At most this many fixed steps per frame, so a slow frame cannot snowball.
  int maxFixedStepsPerFrame = 8;
  // Seeds both random streams; one seed gives one game.
  std::uint64_t randomSeed = 0;
};

// The progress of a background scene load.
struct SceneLoad {
  int sceneIndex = -1;
  float progress = 0;  // 0 to 1
  bool isDone = false;
};

// The scene graph, the lifecycle, scenes by index and the frame loop's step. One world runs per
// process (tests make one per case); `World::Current()` reaches it from static code.
//
// One frame, in order: the clocks advance; posted input runs; work handed over from other threads
// runs (the main-thread queue); OnStart of components that have
// not started; fixed steps; OnFrame; due routines; animators; OnLateFrame; destroys marked this
// frame are carried out; a requested scene load happens.
class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] static World* Current() noexcept;

  // ---- frame
  void Step(double realDelta);
  // Runs `command` in the input phase of the next frame (pointer events, script commands). Main
  // thread only; other threads hand work over through MainThread().
  void Post(std::function<void()> command);
  // The thread-safe queue pumped once a frame, right after the input. Shared, so a worker that
  // outlives the world still has somewhere harmless to post.
  [[nodiscard]] const std::shared_ptr<MainThreadQueue>& MainThread() const noexcept { return _mainThread; }
  void SetApplicationPaused(bool paused);
  [[nodiscard]] bool ApplicationPaused() const noexcept { return _paused; }
  // Runs the quit hooks once (components' OnQuit, then `Quitting`).
  void Quit();
  [[nodiscard]] bool HasQuit() const noexcept { return _quit; }

  [[nodiscard]] Clock& Time() noexcept { return _clock; }
  [[nodiscard]] const Clock& Time() const noexcept { return _clock; }
  [[nodiscard]] WallClock& Wall() noexcept { return _wall; }
  [[nodiscard]] Scheduler& Routines() noexcept { return _scheduler; }

  // Two random streams. What happens in a game (level creation, refill, goals, power-ups) draws
  // from the play stream; how it looks and sounds (idle variants, sound variants) from the look
  // stream, so a change to a look never changes a game played from the same seed.
  [[nodiscard]] Random& PlayRandom() noexcept { return _playRandom; }
  [[nodiscard]] Random& LookRandom() noexcept { return _lookRandom; }
  void SeedRandom(std::uint64_t seed);

  // Raised after the components heard a pause change, and on quit: for platform services
  // (the preference store saves itself here).
  MulticastDelegate<bool> PauseChanged;
  MulticastDelegate<> Quitting;

  // ---- objects
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Marks for destruction at the end of the frame; until then the object still reads as alive.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Keeps the object's root alive across scene loads.
  void KeepAcrossLoads(SceneObject& object);
  // Carries out the destroys marked so far (the frame does this at its end).
  void SweepDestroyed();

  // Runs `build` as one batch: components added inside get their creation hooks when it ends.
  void Batch(const std::function<void()>& build);

  template <typename T>
  [[nodiscard]] T* FindFirst() const {
    for (const auto& object : _objects)
      if (object->ActiveInHierarchy())
        if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& object : _objects)
      if (object->ActiveInHierarchy())
        for (auto* match : object->GetComponents<T>()) found.push_back(match);
    return found;
  }
  // The first active object at this path of names ("Canvas/Stage/PlayButton").
  [[nodiscard]] SceneObject* FindByPath(std::string_view path) const;
  [[nodiscard]] std::vector<SceneObject*> Roots() const;
  [[nodiscard]] std::size_t ObjectCount() const noexcept { return _objects.size(); }

  // ---- scenes
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(int index, std::string name, SceneBuilder build);
  // Loads at the end of the current frame, or at once when called from outside the frame and
  // outside every lifecycle hook.
  void LoadScene(int index);
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int index);
  [[nodiscard]] int ActiveSceneIndex() const noexcept { return _activeScene; }
  [[nodiscard]] std::string ActiveSceneName() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct SceneDefinition {
    std::string name;
    SceneBuilder build;
  };

  void ComponentAdded(Component& component);
  void ActivationChanged(SceneObject& object, bool active);
  void EnabledChanged(Component& component);
  void BeginBatch() noexcept { ++_batchDepth; }
  void EndBatch();
  void CreateAndEnable(const std::vector<Component*>& components);
  void Disable(Component& component);
  void TearDown(std::vector<SceneObject*> objects);
  void LoadNow(int index);
  void AdvanceSceneLoads();

  template <typename F>
  void Guard(Component& component, const char* hook, F&& call);
  void RunOnLive(const char* hook, void (Component::*method)());

  WorldSettings _settings;
  Clock _clock;
  WallClock _wall;
  Scheduler _scheduler{_clock};
  std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
  Random _playRandom;
  Random _lookRandom;
  std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order
  std::vector<Component*> _components;                 // creation order
  std::vector<Component*> _pendingCreate;
  std::vector<Object*> _destroyQueue;
  std::vector<std::function<void()>> _input;
  std::map<int, SceneDefinition> _scenes;
  std::shared_ptr<SceneLoad> _pendingLoad;
  int _pendingLoadFrames = 0;
  int _activeScene = -1;
  int _batchDepth = 0;
  int _callbackDepth = 0;  // lifecycle hooks on the stack: a scene load then waits for the frame end
  double _fixedAccumulator = 0;
  bool _inFrame = false;
  bool _paused = false;
  bool _quit = false;
};

}  // namespace engine
