/*
 * Owns the scene objects and drives their components through creation, frame hooks, scene loads
 * and destruction. Hooks run while lists are being walked, so the code defers what would pull
 * memory from under them: destroyed objects are only marked and queued until a sweep, batches hold
 * back creation, and scene loads asked for inside a hook wait for the end of a frame. Step runs
 * one frame in a fixed order and ends with the sweep and then any waiting load. Components carry a
 * rising order number, by which the hook lists stay sorted.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// The live worlds, in the order they last became the running one: made or stepped.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

void MakeRunning(World* world) {
  std::vector<World*>& worlds = LiveWorlds();
  // Stepping the same world again is the usual case and needs no change. Otherwise the world moves
  // to the end, and when it is destroyed the one before it becomes current.
  if (!worlds.empty() && worlds.back() == world) return;
  std::erase(worlds, world);
  worlds.push_back(world);
}

// The frame hook lists, by the bit each hook has in Component's mask (1 << list).
enum FrameHookList : std::size_t { kFixedStepList, kFrameList, kAnimateList, kLateFrameList };

// Lists a parent before its children. With onlyActiveSelf, a switched-off child is left out with
// its whole branch, but the starting object itself is not tested.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out, bool onlyActiveSelf) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children())
    if (!onlyActiveSelf || child->Object().ActiveSelf()) CollectSubtree(child->Object(), out, onlyActiveSelf);
}

// A list borrowed from the world's spares for one walk and given back, emptied, at its end: the
// walks over a subtree, a batch and a sweep then allocate nothing once the world has warmed up.
// A walk whose hooks start another walk borrows another list.
template <typename T>
class Lent {
 public:
  explicit Lent(std::vector<std::vector<T>>& spares) : _spares(spares) {
    if (spares.empty()) return;
    // Moving the list out keeps the capacity it grew to in earlier walks.
    _list = std::move(spares.back());
    spares.pop_back();
  }
  ~Lent() {
    // Emptied before it goes back, so the next borrower finds room but no stale pointers. The push
    // may allocate, and an exception must not leave a destructor.
    _list.clear();
    try {
      _spares.push_back(std::move(_list));
    } catch (...) {  // NOLINT(bugprone-empty-catch): a list not kept is only made again
    }
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;
  [[nodiscard]] std::vector<T>& operator*() noexcept { return _list; }
  [[nodiscard]] std::vector<T>* operator->() noexcept { return &_list; }

 private:
  std::vector<std::vector<T>>& _spares;
  std::vector<T> _list;
};

}  // namespace

World::World(WorldSettings settings) : _settings(settings), _clock(settings.clock) {
  MakeRunning(this);
  SeedRandom(settings.randomSeed);
}

// The queue is swept first, then every remaining root is torn down, kept ones included. The world
// leaves the live list last, so teardown hooks can still find it through Current if it is the
// running one.
World::~World() {
  SweepDestroyed();
  TearDown(Roots());
  _objects.clear();
  StaticHookRegistry::ClearAll();
  std::erase(LiveWorlds(), this);
}

World* World::Current() noexcept { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// Both generators start from the one seed, the second through a derived value, so a single number
// settles both sequences.
void World::SeedRandom(std::uint64_t seed) {
  _playRandom.Seed(seed);
  _lookRandom.Seed(Random::Derive(seed));
}

// ---- lifecycle -------------------------------------------------------------------------------

template <typename F>
void World::Guard(Component& component, const char* hook, F&& call) {
  // A depth above zero makes LoadScene wait instead of freeing the object whose hook is running.
  // Catching the exception here lets the caller go on to its next component and brings the depth
  // down again.
  ++_callbackDepth;
  try {
    call();
  } catch (...) {
    Log::Error(component.Label() + " " + hook + " failed: " + DescribeException(std::current_exception()));
  }
  --_callbackDepth;
}

// Order numbers are unique, so a binary search finds the place, and a component already there is
// left alone. The version changes only when the list does, which tells a running Walk to find its
// position again.
void World::OrderedList::Insert(Component& component) {
  const auto at = std::lower_bound(items.begin(), items.end(), component._order,
                                   [](const Component* c, std::uint64_t order) { return c->_order < order; });
  if (at != items.end() && *at == &component) return;
  items.insert(at, &component);
  ++version;
}

void World::OrderedList::Erase(Component& component) {
  const auto at = std::lower_bound(items.begin(), items.end(), component._order,
                                   [](const Component* c, std::uint64_t order) { return c->_order < order; });
  if (at == items.end() || *at != &component) return;
  items.erase(at);
  ++version;
}

void World::JoinFrameHooks(Component& component) {
  for (std::size_t hook = 0; hook < kFrameHookCount; ++hook)
    if (component._frameHooks & (1u << hook)) _frameHooks[hook].Insert(component);
}

// A component joins the walks in progress and then one of three states: already started, it
// returns to its frame lists; with no frame hooks, it counts as started at once; otherwise it
// waits for RunStarts. Left undoes the same choice.
void World::Joined(Component& component) {
  for (OrderedList* walk : _liveWalks) walk->Insert(component);
  if (component._started) JoinFrameHooks(component);
  else if (component._frameHooks == 0) component._started = true;  // a start would do nothing
  else _awaitingStart.Insert(component);
}

void World::Left(Component& component) {
  for (OrderedList* walk : _liveWalks) walk->Erase(component);
  // A component that has not started is in no frame list yet, so only the waiting list needs
  // clearing.
  if (!component._started) {
    _awaitingStart.Erase(component);
    return;
  }
  for (std::size_t hook = 0; hook < kFrameHookCount; ++hook)
    if (component._frameHooks & (1u << hook)) _frameHooks[hook].Erase(component);
}

// Gives the component its place in the hook order. Inside a batch its hooks wait for the outermost
// EndBatch; on an inactive object OnCreate waits until ActivationChanged finds the object active.
void World::ComponentAdded(Component& component) {
  SceneChanged();
  component._order = ++_nextOrder;
  if (_batchDepth > 0) {
    component._inBatch = true;
    _pendingCreate.push_back(&component);
  } else if (component._object->ActiveInHierarchy() && !component._object->_pendingDestroy) {
    Component* const added[] = {&component};
    CreateAndEnable(added);
  }
}

void World::EndBatch() {
  // Only the outermost batch goes on, so an Instantiate within a scene build creates nothing until
  // the whole scene stands.
  if (--_batchDepth > 0) return;
  // The batch's list is swapped for a spare one, so the next batch finds room made already.
  Lent<Component*> batch(_spareComponentLists);
  batch->swap(_pendingCreate);
  // Cleared before any hook runs, because ActivationChanged passes over components that still
  // carry this mark.
  for (Component* component : *batch) component->_inBatch = false;
  CreateAndEnable(*batch);
}

template <typename F>
void World::RunBatch(F&& build) {
  BeginBatch();
  try {
    build();
  } catch (...) {
    // What was built before the exception still gets its hooks, and the depth returns to its
    // former value; only then does the caller see the exception.
    EndBatch();
    throw;
  }
  EndBatch();
}

void World::Batch(const std::function<void()>& build) { RunBatch(build); }

// Every OnCreate of the group runs before any OnEnable, so enable hooks can rely on the other
// components of their scene or template already existing.
void World::CreateAndEnable(std::span<Component* const> components) {
  // Asked again before each hook, since an earlier hook of the group may have destroyed or
  // deactivated a later component's object.
  auto eligible = [](const Component& c) {
    return !c._pendingDestroy && !c._object->_pendingDestroy && c._object->ActiveInHierarchy();
  };
  for (Component* component : components) {
    // Being disabled does not hold back OnCreate; the enabled flag matters only in the second
    // pass.
    if (component->_created || !eligible(*component)) continue;
    component->_created = true;
    Guard(*component, "OnCreate", [&] { component->OnCreate(); });
  }
  for (Component* component : components) {
    if (!component->_created || component->_live || !component->_enabled || !eligible(*component)) continue;
    // Set before the hook, so an OnEnable that triggers another activation pass does not enable
    // the component twice.
    component->_live = true;
    Joined(*component);
    Guard(*component, "OnEnable", [&] { component->OnEnable(); });
  }
}

void World::Disable(Component& component) {
  // The component is out of the live state and the lists before OnDisable runs, so a nested change
  // to its enabled flag or activation does not disable it again.
  component._live = false;
  Left(component);
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::ActivationChanged(SceneObject& object, bool active) {
  Lent<SceneObject*> subtree(_spareObjectLists);
  CollectSubtree(object, *subtree, true);
  if (active) {
    // Gathered into a separate list first, because OnCreate and OnEnable may add components or
    // children while the group is being handled.
    Lent<Component*> components(_spareComponentLists);
    for (SceneObject* node : *subtree)
      for (const auto& component : node->Components())
        if (!component->_inBatch) components->push_back(component.get());
    CreateAndEnable(*components);
    return;
  }
  // Routines end for good when their object goes inactive; reactivation does not resume them.
  for (auto node = subtree->rbegin(); node != subtree->rend(); ++node) {
    for (auto it = (*node)->_components.rbegin(); it != (*node)->_components.rend(); ++it) {
      Component& component = **it;
      StopRoutines(component);
      if (component._live) Disable(component);
    }
  }
}

void World::EnabledChanged(Component& component) {
  // Nothing is lost by returning early: for a component not yet created or on an inactive object,
  // CreateAndEnable reads the enabled flag when its turn comes.
  if (!component._created || component._pendingDestroy || !component._object->ActiveInHierarchy()) return;
  if (component._enabled && !component._live) {
    component._live = true;
    Joined(component);
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
  } else if (!component._enabled && component._live) {
    Disable(component);
  }
}

// ---- objects ---------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  SceneChanged();
  _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *_objects.back();
  // The slot is the object's index in _objects. Teardown uses it to free the object without a
  // search, and ComesBefore uses it to compare objects by age.
  object._slot = _objects.size() - 1;
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

SceneObject& World::Instantiate(const Template& recipe, Transform* parent) {
  SceneObject* root = nullptr;
  // The root is made inside the batch, so hooks of the recipe's components see the finished
  // subtree.
  RunBatch([&] {
    root = &CreateObject(recipe.Name(), parent);
    recipe.Build(*root);
  });
  return *root;
}

SceneObject& World::Instantiate(const Template& recipe, Vec3 position, Quat rotation, Transform* parent) {
  SceneObject* root = nullptr;
  RunBatch([&] {
    root = &CreateObject(recipe.Name(), parent);
    // Placed before Build, so the recipe and the hooks that follow it find the root where it was
    // asked for.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    recipe.Build(*root);
  });
  return *root;
}

// The object stays in memory until the sweep. Marking covers its descendants, so a later Destroy
// of one of them returns at once and queues nothing.
void World::Destroy(SceneObject& object) {
  if (object._pendingDestroy) return;
  MarkPendingDestroy(object);
  _destroyQueue.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component._pendingDestroy) return;
  component._pendingDestroy = true;
  _destroyQueue.push_back(&component);
}

// No hook runs here, so the hierarchy is walked in place.
void World::MarkPendingDestroy(SceneObject& object) {
  object._pendingDestroy = true;
  for (Transform* child : object.GetTransform().Children()) MarkPendingDestroy(child->Object());
}

void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.GetTransform().Root().Object();
  if (&root != &object) Log::Warning("Only a root object is kept across loads; keeping " + root.Name());
  root._keepAcrossLoads = true;
}

// Tears down in reverse creation order: every OnDisable first, then every OnDestroy, then the
// memory goes.
void World::TearDown(const std::vector<SceneObject*>& roots) {
  if (roots.empty()) return;
  Lent<SceneObject*> lentOrder(_spareObjectLists);
  std::vector<SceneObject*>& order = *lentOrder;
  for (SceneObject* root : roots) CollectSubtree(*root, order, false);
  // Children were listed after their parents, so the reversed list takes children first.
  std::reverse(order.begin(), order.end());
  for (SceneObject* node : order) {
    node->_pendingDestroy = true;
    for (auto it = node->_components.rbegin(); it != node->_components.rend(); ++it) {
      StopRoutines(**it);
      if ((*it)->_live) Disable(**it);
    }
  }
  for (SceneObject* node : order)
    for (auto it = node->_components.rbegin(); it != node->_components.rend(); ++it) {
      Component& component = **it;
      StopRoutines(component);  // a routine OnDisable started would outlive its owner
      if (component._created) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  // Marks the nodes for the filter below, which drops their components from the batch still
  // waiting; EndBatch would otherwise reach freed memory.
  for (SceneObject* node : order) node->_tornDown = true;
  SceneChanged();
  _freedObjects += order.size();
  // Cuts each root from a parent that may live on, so that the parent keeps no link to a freed
  // child.
  for (SceneObject* root : roots) root->GetTransform().Detach();
  if (!_pendingCreate.empty()) std::erase_if(_pendingCreate, [](const Component* c) { return c->_object->_tornDown; });
  // Freed in creation order. A subtree built in one go was made parent first, so turning the walk
  // back round mostly gives that order already.
  std::reverse(order.begin(), order.end());
  const auto bySlot = [](const SceneObject* a, const SceneObject* b) { return a->_slot < b->_slot; };
  if (!std::is_sorted(order.begin(), order.end(), bySlot)) std::sort(order.begin(), order.end(), bySlot);
  // Leaves a null in the slot instead of closing the gap, so the slots of other objects stay
  // right. This is why walks over _objects test for null.
  for (const SceneObject* node : order) _objects[node->_slot].reset();
  _freedSlots += order.size();
  // Compaction waits until more than half the slots are empty: of 100 slots, 50 freed ones stay
  // and the 51st closes them all.
  if (_freedSlots * 2 > _objects.size()) CloseFreedSlots();
}

void World::CloseFreedSlots() {
  std::erase(_objects, nullptr);
  // Erasing keeps the survivors in sequence, so renumbering does not change which object counts as
  // older.
  for (std::size_t slot = 0; slot < _objects.size(); ++slot) _objects[slot]->_slot = slot;
  _freedSlots = 0;
}

void World::SweepDestroyed() {
  // Repeats because OnDisable and OnDestroy may destroy more objects, which land in the fresh
  // queue.
  while (!_destroyQueue.empty()) {
    // The queue is swapped for a spare list, so the marks made meanwhile start a fresh one.
    Lent<Object*> lentQueue(_spareQueues);
    std::vector<Object*>& queue = *lentQueue;
    queue.swap(_destroyQueue);
    Lent<SceneObject*> lentRoots(_spareObjectLists);
    std::vector<SceneObject*>& roots = *lentRoots;
    for (Object* marked : queue) {
      if (auto* object = dynamic_cast<SceneObject*>(marked)) {
        // A child whose ancestor also goes is torn down with that ancestor.
        bool coveredByAncestor = false;
        for (Transform* node = object->GetTransform().Parent(); node; node = node->Parent())
          coveredByAncestor =
              coveredByAncestor || std::find(queue.begin(), queue.end(), &node->Object()) != queue.end();
        if (!coveredByAncestor) roots.push_back(object);
      }
    }
    // Single components go before the roots are torn down, while every queued pointer is still
    // valid. One whose object is going too is left to TearDown, which runs its hooks.
    for (Object* marked : queue) {
      auto* component = dynamic_cast<Component*>(marked);
      if (!component || component->_object->_pendingDestroy) continue;
      StopRoutines(*component);
      if (component->_live) Disable(*component);
      if (component->_created) Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
      std::erase(_pendingCreate, component);
      auto& owned = component->_object->_components;
      std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
      SceneChanged();
    }
    TearDown(roots);
  }
}

bool World::ComesBefore(const Component& a, const Component& b) noexcept {
  // Objects compare by slot, and components of one object by their position in its list, not by
  // their order number.
  if (a._object != b._object) return a._object->_slot < b._object->_slot;
  for (const auto& component : a._object->_components) {
    if (component.get() == &a) return true;
    if (component.get() == &b) return false;
  }
  return false;
}

// For "A/B", takes the first active root named A and then its first switched-on child named B.
// There is no backtracking: if that A has no B, a second root named A is not tried. A trailing
// slash changes nothing, so "A/" finds A.
SceneObject* World::FindByPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  SceneObject* node = nullptr;
  for (const auto& object : _objects)
    if (object && !object->GetTransform().Parent() && object->ActiveInHierarchy() && object->Name() == head) {
      node = object.get();
      break;
    }
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  while (node && !rest.empty()) {
    const auto next = rest.find('/');
    const std::string_view name = rest.substr(0, next);
    Transform* child = nullptr;
    for (Transform* candidate : node->GetTransform().Children())
      if (candidate->Object().Name() == name && candidate->Object().ActiveSelf()) {
        child = candidate;
        break;
      }
    node = child ? &child->Object() : nullptr;
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  return node;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : _objects)
    if (object && !object->GetTransform().Parent()) roots.push_back(object.get());
  return roots;
}

// ---- frame -----------------------------------------------------------------------------------

template <typename Visit>
void World::Walk(OrderedList& list, bool skipDoomed, Visit&& visit) {
  // Components made during the walk wait for the next frame, as they would at the end of a list.
  const std::uint64_t newest = _nextOrder;
  std::uint64_t last = 0;
  std::size_t next = 0;
  std::uint64_t version = list.version;
  for (;;) {
    // A hook changed the list, so the index may be off. With orders 3, 5, 8 and 5 just visited,
    // removing 3 shifts 8 from index 2 to 1, and searching for the first order above 5 finds it
    // there.
    if (list.version != version) {
      version = list.version;
      next = static_cast<std::size_t>(
          std::upper_bound(list.items.begin(), list.items.end(), last,
                           [](std::uint64_t order, const Component* c) { return order < c->_order; }) -
          list.items.begin());
    }
    if (next >= list.items.size()) return;
    Component& component = *list.items[next];
    if (component._order > newest) return;
    last = component._order;
    ++next;
    if (!skipDoomed || (!component._pendingDestroy && !component._object->_pendingDestroy)) visit(component);
  }
}

void World::RunHook(std::size_t hook, const char* name, void (Component::*method)()) {
  Walk(_frameHooks[hook], true, [&](Component& component) { Guard(component, name, [&] { (component.*method)(); }); });
}

void World::RunStarts() {
  Walk(_awaitingStart, true, [&](Component& component) {
    // Taken off the list before OnStart, so it starts only once. Joining the frame lists here lets
    // it receive the frame hooks of this same Step.
    _awaitingStart.Erase(component);
    component._started = true;
    JoinFrameHooks(component);
    Guard(component, "OnStart", [&] { component.OnStart(); });
  });
}

void World::Post(std::function<void()> command) { _input.push_back(std::move(command)); }

void World::Step(double realDelta) {
  MakeRunning(this);
  _inFrame = true;
  _clock.BeginFrame(realDelta);

  // Moved out first, so a command that posts another leaves it for the next Step instead of
  // growing the list being walked.
  std::vector<std::function<void()>> input = std::move(_input);
  _input.clear();
  for (auto& command : input) {
    try {
      command();
    } catch (...) {
      Log::Error("Input command failed: " + DescribeException(std::current_exception()));
    }
  }
  _mainThread->Pump(_clock.RealTime());

  RunStarts();

  const double fixedStep = _clock.FixedDeltaTime();
  if (fixedStep > 0) {
    // Frame time is saved up and spent in whole steps. With a step of 0.02, a frame of 0.05 runs
    // two and carries 0.01 over; the epsilon keeps rounding from delaying a step that is due.
    _fixedAccumulator += _clock.DeltaTime();
    int steps = 0;
    while (_fixedAccumulator + kTimeEpsilon >= fixedStep && steps < _settings.maxFixedStepsPerFrame) {
      RunHook(kFixedStepList, "OnFixedStep", &Component::OnFixedStep);
      _fixedAccumulator -= fixedStep;
      ++steps;
    }
    // After a long stall the backlog is cut to at most one step, so the frames that follow do not
    // all run at the limit trying to catch up.
    if (steps == _settings.maxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, fixedStep);
  }

  RunHook(kFrameList, "OnFrame", &Component::OnFrame);
  _scheduler.Tick();
  RunHook(kAnimateList, "OnAnimate", &Component::OnAnimate);
  RunHook(kLateFrameList, "OnLateFrame", &Component::OnLateFrame);

  _inFrame = false;
  // Destroyed objects go only now, after the last frame hook. A load requested by a teardown hook
  // is still picked up by the next call.
  SweepDestroyed();
  AdvanceSceneLoads();
}

template <typename Visit>
void World::WalkLive(Visit&& visit) {
  OrderedList live;
  for (const auto& object : _objects)
    if (object)
      for (const auto& component : object->_components)
        if (component->_live) live.items.push_back(component.get());
  // Objects are visited by slot, but a component added late to an old object has a high order
  // number, so the list needs sorting before Walk can search it.
  std::sort(live.items.begin(), live.items.end(),
            [](const Component* a, const Component* b) { return a->_order < b->_order; });
  // While registered here, the local list follows Joined and Left, so a component that a hook
  // disables or destroys is not visited through a stale entry.
  _liveWalks.push_back(&live);
  Walk(live, false, visit);
  std::erase(_liveWalks, &live);
}

void World::SetApplicationPaused(bool paused) {
  _paused = paused;
  // Objects marked for destroy still hear it: they are live until the frame ends.
  WalkLive([&](Component& component) { Guard(component, "OnPause", [&] { component.OnPause(paused); }); });
  PauseChanged.Raise(paused);
}

void World::Quit() {
  // Later calls do nothing, so OnQuit and Quitting are raised once even if a handler calls Quit
  // again.
  if (_quit) return;
  _quit = true;
  WalkLive([&](Component& component) { Guard(component, "OnQuit", [&] { component.OnQuit(); }); });
  Quitting.Raise();
}

// ---- scenes ----------------------------------------------------------------------------------

void World::RegisterScene(int index, std::string name, SceneBuilder build) {
  _scenes[index] = SceneDefinition{std::move(name), std::move(build)};
}

Status World::CheckRegistered(int index) const {
  if (!_scenes.contains(index)) return Error{"Scene " + std::to_string(index) + " is not registered"};
  return {};
}

Status World::LoadScene(int index) {
  if (Status registered = CheckRegistered(index); !registered) return registered;
  // Loading at once is possible only when no frame, batch or hook is under way, since LoadNow
  // frees the current scene's objects. Otherwise the request waits, replacing any load already
  // waiting.
  if (!_inFrame && _batchDepth == 0 && _callbackDepth == 0) {
    LoadNow(index);
    return {};
  }
  _pendingLoad = std::make_shared<SceneLoad>();
  _pendingLoad->sceneIndex = index;
  _pendingLoadFrames = -1;  // at the end of this frame
  return {};
}

Result<std::shared_ptr<const SceneLoad>> World::LoadSceneAsync(int index) {
  if (Status registered = CheckRegistered(index); !registered) return registered.GetError();
  _pendingLoad = std::make_shared<SceneLoad>();
  _pendingLoad->sceneIndex = index;
  _pendingLoadFrames = 0;
  return std::shared_ptr<const SceneLoad>(_pendingLoad);
}

void World::AdvanceSceneLoads() {
  if (!_pendingLoad) return;
  std::shared_ptr<SceneLoad> load = _pendingLoad;
  // A count of -1 marks a plain load and skips the waiting. With asyncLoadFrames at 4, progress
  // reads 0.25, 0.5 and 0.75, and the fourth call loads the scene; a setting below 1 counts as 1.
  if (_pendingLoadFrames >= 0) {
    ++_pendingLoadFrames;
    const int frames = std::max(_settings.asyncLoadFrames, 1);
    load->progress = std::min(1.0f, static_cast<float>(_pendingLoadFrames) / static_cast<float>(frames));
    if (_pendingLoadFrames < frames) return;
  }
  // Cleared before loading, so a scene builder that requests another load has that request kept
  // for the next frame.
  _pendingLoad.reset();
  LoadNow(load->sceneIndex);
  load->progress = 1.0f;
  load->isDone = true;
}

void World::LoadNow(int index) {
  // LoadScene and LoadSceneAsync let only registered scenes through, and none is ever removed.
  const SceneBuilder build = _scenes.at(index).build;
  // Finishes destroys already asked for, so their hooks run in the old scene and the roots
  // gathered next hold nothing left over from the queue.
  SweepDestroyed();
  std::vector<SceneObject*> unloaded;
  for (SceneObject* root : Roots())
    if (!root->_keepAcrossLoads) unloaded.push_back(root);
  TearDown(unloaded);
  // Static hooks hold handlers of the scene that just went.
  StaticHookRegistry::ClearAll();
  // Set before the build, so hooks run by the batch already see the new scene's index.
  _activeScene = index;
  try {
    // The batch holds back hooks until the whole scene exists. If the builder throws, what it made
    // so far stays and the error is logged, so the load still counts as finished.
    Batch([&] { build(*this); });
  } catch (...) {
    Log::Error("Scene " + std::to_string(index) + " failed to build: " + DescribeException(std::current_exception()));
  }
}

}  // namespace engine
