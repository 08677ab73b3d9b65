#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Result.h"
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
// process (tests make one per case, some two at once); `World::Current()` reaches the running one
// from static code.
//
// One frame, in order: the clocks advance; posted input runs; work handed over from other threads
// runs (the main-thread queue); OnStart of components that have
// not started; fixed steps; OnFrame; due routines; animators; OnLateFrame; destroys marked this
// frame are carried out; a requested scene load happens.
//
// A frame visits only what runs: the world keeps, in creation order, the live components that
// await their start, and for each frame hook the live, started components whose class overrides
// it. The lists change when a component is enabled, disabled, started or destroyed, so pooled and
// inactive objects cost a frame nothing.
class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The running world: the one stepped or made last among those alive; null when none is.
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
      if (object && object->ActiveInHierarchy())
        if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& object : _objects)
      if (object && object->ActiveInHierarchy())
        for (auto* match : object->GetComponents<T>()) found.push_back(match);
    return found;
  }
  // Of these components, the one FindFirst would find first among them: on an active object of
  // this world, the earliest made object first, and on one object the earliest added component.
  // A search over a short list of candidates kept by their class, in place of the whole scene.
  template <typename T>
  [[nodiscard]] T* FirstInSceneOrder(std::span<T* const> candidates) const {
    T* first = nullptr;
    for (T* candidate : candidates) {
      const Component& component = *candidate;
      const SceneObject* object = component._object;
      if (!object || &object->_world != this || !object->ActiveInHierarchy()) continue;
      if (!first || ComesBefore(component, *first)) first = candidate;
    }
    return first;
  }
  // The first active object at this path of names ("Canvas/Stage/PlayButton").
  [[nodiscard]] SceneObject* FindByPath(std::string_view path) const;
  [[nodiscard]] std::vector<SceneObject*> Roots() const;
  [[nodiscard]] std::size_t ObjectCount() const noexcept { return _objects.size() - _freedSlots; }
  // Changes whenever an object is made, destroyed, activated, deactivated, moved to another
  // parent or among its siblings, or a component is added or removed: what a search of the scene found at one version
  // holds until it changes. No two worlds share a version, so a version names one world's scene.
  [[nodiscard]] std::uint64_t SceneVersion() const noexcept { return _sceneVersion; }
  // Objects freed so far: while it stands, every handle that read alive still does.
  [[nodiscard]] std::uint64_t FreedObjects() const noexcept { return _freedObjects; }
  // The poses animators worked out and hold back until someone looks (see PendingPose). A front
  // end settles them all before it draws a frame; a read of one posed object settles its own.
  [[nodiscard]] PendingPoses& Poses() noexcept { return _poses; }

  // ---- scenes
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(int index, std::string name, SceneBuilder build);
  // Loads at the end of the current frame, or at once when called from outside the frame and
  // outside every lifecycle hook. A scene that is not registered is an error, and nothing is
  // scheduled: the scene that runs keeps running.
  [[nodiscard]] Status LoadScene(int index);
  // Loads over a few frames; the returned load reports the progress. A scene that is not
  // registered is an error, as for LoadScene.
  [[nodiscard]] Result<std::shared_ptr<const SceneLoad>> LoadSceneAsync(int index);
  [[nodiscard]] int ActiveSceneIndex() const noexcept { return _activeScene; }
  // Whether a live component has yet to start (it does at the next frame).
  [[nodiscard]] bool StartsPending() const noexcept { return !_awaitingStart.items.empty(); }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct SceneDefinition {
    std::string name;
    SceneBuilder build;
  };

  void ComponentAdded(Component& component);
  // Whether `a` comes before `b` in the order the scene searches (objects, then components).
  [[nodiscard]] static bool ComesBefore(const Component& a, const Component& b) noexcept;
  void SceneChanged() noexcept { ++_sceneVersion; }
  void ActivationChanged(SceneObject& object, bool active);
  void EnabledChanged(Component& component);
  void BeginBatch() noexcept { ++_batchDepth; }
  void EndBatch();
  void CreateAndEnable(std::span<Component* const> components);
  template <typename F>
  void RunBatch(F&& build);
  void Disable(Component& component);
  // Stops the component's routines; most components never start one, and cost nothing here.
  void StopRoutines(Component& component) {
    if (component._startedRoutines) _scheduler.StopAll(&component);
  }
  // Marks the object and everything under it for destroy.
  static void MarkPendingDestroy(SceneObject& object);
  void TearDown(const std::vector<SceneObject*>& roots);
  void CloseFreedSlots();
  [[nodiscard]] Status CheckRegistered(int index) const;
  void LoadNow(int index);
  void AdvanceSceneLoads();

  // Components in creation order. `version` changes with every insert and erase, so a walk that
  // calls out can find its place again.
  struct OrderedList {
    std::vector<Component*> items;
    std::uint64_t version = 0;
    void Insert(Component& component);
    void Erase(Component& component);
  };
  static constexpr std::size_t kFrameHookCount = 4;

  template <typename F>
  void Guard(Component& component, const char* hook, F&& call);
  // Visits, in creation order, the members of `list` made before the walk began, including those
  // that join behind the cursor during the walk; a member that leaves before its turn is skipped,
  // and so, with `skipDoomed`, is one marked for destroy.
  template <typename Visit>
  void Walk(OrderedList& list, bool skipDoomed, Visit&& visit);
  template <typename Visit>
  void WalkLive(Visit&& visit);
  void RunHook(std::size_t hook, const char* name, void (Component::*method)());
  void RunStarts();
  // The component became live (joined) or stopped being live (left).
  void Joined(Component& component);
  void Left(Component& component);
  void JoinFrameHooks(Component& component);

  WorldSettings _settings;
  Clock _clock;
  WallClock _wall;
  Scheduler _scheduler{_clock};
  std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
  Random _playRandom;
  Random _lookRandom;
  // Creation order. A freed object leaves an empty slot, so freeing costs nothing for the others;
  // the slots close up once they are half the list.
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::size_t _freedSlots = 0;
  std::vector<Component*> _pendingCreate;
  // The walks over every live component (OnEnable ran without a matching OnDisable) under way: a
  // pause or a quit gathers them when it comes, and they follow what joins and leaves meanwhile.
  std::vector<OrderedList*> _liveWalks;
  OrderedList _awaitingStart;                            // live, not started
  std::array<OrderedList, kFrameHookCount> _frameHooks;  // live, started, overriding the hook
  std::uint64_t _nextOrder = 0;
  // Each world counts its versions from a base of its own, 2^40 apart from the next world's.
  static inline std::atomic<std::uint64_t> s_worlds{0};
  std::uint64_t _sceneVersion = (s_worlds.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
  std::uint64_t _freedObjects = 0;
  PendingPoses _poses;
  std::vector<Object*> _destroyQueue;
  // Lists lent to one walk at a time (see Lent in World.cpp).
  std::vector<std::vector<SceneObject*>> _spareObjectLists;
  std::vector<std::vector<Component*>> _spareComponentLists;
  std::vector<std::vector<Object*>> _spareQueues;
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
