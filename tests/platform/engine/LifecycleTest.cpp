// The lifecycle order, written down as whole call lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Calls = std::vector<std::string>;

// Writes every hook it receives as "Object.Hook" into a list shared by all recorders of a test, so
// one comparison checks both the calls and their order across objects.
class Recorder : public engine::Component {
 public:
  // The per-frame hooks stay silent unless frames is true, which keeps the lists short in tests
  // that only look at creation and teardown.
  explicit Recorder(Calls* calls, bool frames = false) : _calls(calls), _frames(frames) {}

 protected:
  void OnCreate() override { Add("OnCreate"); }
  void OnEnable() override { Add("OnEnable"); }
  void OnStart() override { Add("OnStart"); }
  void OnFrame() override {
    if (_frames) Add("OnFrame");
  }
  void OnLateFrame() override {
    if (_frames) Add("OnLateFrame");
  }
  void OnFixedStep() override {
    if (_frames) Add("OnFixedStep");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnPause(bool paused) override { Add(paused ? "OnPause(true)" : "OnPause(false)"); }
  void OnQuit() override { Add("OnQuit"); }

 private:
  // The name is read when the hook runs, so the object must still be usable during OnDestroy.
  void Add(const char* hook) { _calls->push_back(GetObject().Name() + "." + hook); }
  Calls* _calls;
  bool _frames;
};

// The call list outlives the world, whose teardown still reports OnDisable and OnDestroy.
struct CallLog {
  Calls calls;
};

// The order of the bases matters: CallLog is built first and destroyed last, so the recorders can
// still write while the world is torn down.
class LifecycleTest : public CallLog, public testing_support::SceneTest {};

TEST_F(LifecycleTest, SceneLoadCreatesAndEnablesEverythingBeforeAnyStart) {
  world.RegisterScene(1, "Game", [this](engine::World& w) {
    auto& stadium = w.CreateObject("Stadium");
    stadium.AddComponent<Recorder>(&calls, true);
    w.CreateObject("Chair", &stadium.GetTransform()).AddComponent<Recorder>(&calls, true);
  });
  ASSERT_TRUE(world.LoadScene(1));
  // Loading treats the scene as one batch: every OnCreate comes before the first OnEnable, so an
  // OnEnable may rely on objects built later in the scene. OnStart waits for the next frame.
  EXPECT_EQ(calls, (Calls{"Stadium.OnCreate", "Chair.OnCreate", "Stadium.OnEnable", "Chair.OnEnable"}));
  calls.clear();
  RunFrames(1);
  // Each hook goes through all objects before the next hook begins. No OnFixedStep shows up, as
  // this first frame yields no fixed step.
  EXPECT_EQ(calls, (Calls{"Stadium.OnStart", "Chair.OnStart", "Stadium.OnFrame", "Chair.OnFrame", "Stadium.OnLateFrame",
                          "Chair.OnLateFrame"}));
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAndStartedOnlyOnceActive) {
  auto& object = world.CreateObject("Panel");
  // Must come before AddComponent, since adding to an active object outside a batch creates the
  // component at once.
  object.SetActive(false);
  object.AddComponent<Recorder>(&calls);
  RunFrames(2);
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  // SetActive runs creation and enabling inside the call, with no frame in between.
  EXPECT_EQ(calls, (Calls{"Panel.OnCreate", "Panel.OnEnable"}));
  RunFrames(1);
  object.SetActive(false);
  object.SetActive(true);
  RunFrames(1);
  // Switching off and on again repeats only OnDisable and OnEnable; OnCreate and OnStart come once
  // in a component's life.
  EXPECT_EQ(calls, (Calls{"Panel.OnCreate", "Panel.OnEnable", "Panel.OnStart", "Panel.OnDisable", "Panel.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
  // The batch holds creation back until the lambda returns, so the component is already disabled
  // when its hooks are decided. Without it, OnEnable would run inside AddComponent.
  world.Batch([&] {
    auto& recorder = world.CreateObject("Quiet").AddComponent<Recorder>(&calls, true);
    recorder.SetEnabled(false);
  });
  RunFrames(1);
  EXPECT_EQ(calls, (Calls{"Quiet.OnCreate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheFrameEndAndTearsDownChildrenFirst) {
  auto& parent = world.CreateObject("Row");
  parent.AddComponent<Recorder>(&calls);
  auto& child = world.CreateObject("Seat", &parent.GetTransform());
  child.AddComponent<Recorder>(&calls);
  // The handle reads empty once its object is gone, so it can be asked safely after the frame
  // where the plain reference child could not.
  engine::Ref<engine::SceneObject> ref(&child);
  // Drops the creation calls, so the list below holds teardown only.
  calls.clear();
  world.Destroy(parent);
  EXPECT_TRUE(ref.Get()) << "a destroyed object reads alive until the frame ends";
  EXPECT_TRUE(child.IsPendingDestroy());
  RunFrames(1);
  EXPECT_FALSE(ref.Get());
  // Teardown takes two passes, children before parents in each: all are disabled before the first
  // is destroyed, so an OnDestroy never meets a still enabled relative here.
  EXPECT_EQ(calls, (Calls{"Seat.OnDisable", "Row.OnDisable", "Seat.OnDestroy", "Row.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectMarkedForDestroyGetsNoFurtherCallbacks) {
  // Inside the batch the object is marked before its OnCreate is due. As it was never created, it
  // gets no OnDisable or OnDestroy either.
  world.Batch([&] {
    auto& object = world.CreateObject("Copy");
    object.AddComponent<Recorder>(&calls, true);
    world.Destroy(object);
  });
  RunFrames(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsAndTheRestGo) {
  world.RegisterScene(0, "Boot", [this](engine::World& w) {
    auto& bus = w.CreateObject("Bus");
    bus.AddComponent<Recorder>(&calls);
    // Marks the object while its scene is still being built; it then stays a root when that scene
    // is replaced.
    w.KeepAcrossLoads(bus);
    w.CreateObject("Loader").AddComponent<Recorder>(&calls);
  });
  world.RegisterScene(1, "Game",
                      [this](engine::World& w) { w.CreateObject("Stadium").AddComponent<Recorder>(&calls); });
  ASSERT_TRUE(world.LoadScene(0));
  RunFrames(1);
  calls.clear();
  ASSERT_TRUE(world.LoadScene(1));
  RunFrames(1);
  // The old scene is gone completely before the new one is built. Bus is silent: it is neither
  // torn down nor created or started again.
  EXPECT_EQ(calls,
            (Calls{"Loader.OnDisable", "Loader.OnDestroy", "Stadium.OnCreate", "Stadium.OnEnable", "Stadium.OnStart"}));
  std::vector<std::string> roots;
  for (auto* root : world.Roots()) roots.push_back(root->Name());
  EXPECT_EQ(roots, (std::vector<std::string>{"Bus", "Stadium"}));
}

TEST_F(LifecycleTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
  world.RegisterScene(0, "Boot", [](engine::World& w) { w.CreateObject("Loader"); });
  world.RegisterScene(1, "Game", [](engine::World& w) { w.CreateObject("Stadium"); });
  ASSERT_TRUE(world.LoadScene(0));
  // Posted work runs inside the next frame, which is how the test makes its request in the middle
  // of one.
  world.Post([&] {
    ASSERT_TRUE(world.LoadScene(1));
    // Success means only that the request was accepted; the old scene stays active until the frame
    // ends.
    EXPECT_EQ(world.ActiveSceneIndex(), 0);
  });
  RunFrames(1);
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressThenSwitches) {
  engine::WorldSettings settings = MakeSettings();
  settings.asyncLoadFrames = 4;
  // A world of its own is needed, because the number of load frames is part of the settings it is
  // built with.
  engine::World local(settings);
  local.RegisterScene(1, "Game", [](engine::World& w) { w.CreateObject("Stadium"); });
  auto requested = local.LoadSceneAsync(1);
  ASSERT_TRUE(requested) << requested.GetError().message;
  // Copies the handle out of the result, so the loop can keep polling it while the world updates
  // the load.
  const auto load = *requested;
  std::vector<float> progress;
  while (!load->isDone) {
    local.Step(kStep);
    progress.push_back(load->progress);
  }
  // Each step adds 1 / 4, and quarters are exact in binary, so the floats can be compared
  // directly. The last step reports 1 and switches the scene.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(local.ActiveSceneIndex(), 1);
}

TEST_F(LifecycleTest, UnregisteredSceneIsAnErrorTheCallerGetsAndTheRunningSceneStays) {
  world.RegisterScene(0, "Boot", [](engine::World& w) { w.CreateObject("Loader"); });
  ASSERT_TRUE(world.LoadScene(0));
  const engine::Status atOnce = world.LoadScene(7);
  ASSERT_FALSE(atOnce);
  EXPECT_EQ(atOnce.GetError().message, "Scene 7 is not registered");
  engine::Status duringAFrame;
  // Stores the answer through a reference to a local, which is fine because the posted call runs
  // in RunFrames below while the local still exists.
  world.Post([&] { duringAFrame = world.LoadScene(7); });
  const auto inTheBackground = world.LoadSceneAsync(7);
  ASSERT_FALSE(inTheBackground);
  // A background request is refused by the call itself, so there is no handle to poll and no frame
  // to wait for.
  EXPECT_EQ(inTheBackground.GetError().message, "Scene 7 is not registered");
  RunFrames(3);
  ASSERT_FALSE(duringAFrame) << "the request made inside a frame is refused at once too";
  EXPECT_EQ(duringAFrame.GetError().message, "Scene 7 is not registered");
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
  // The refused loads did not tear down the running scene: its object can still be found.
  EXPECT_NE(world.FindByPath("Loader"), nullptr);
}

TEST_F(LifecycleTest, PauseAndQuitReachLiveComponents) {
  world.CreateObject("Manager").AddComponent<Recorder>(&calls);
  auto& asleep = world.CreateObject("Asleep");
  // Turned off before it gets its recorder, so that component is never created and hears neither
  // pause nor quit.
  asleep.SetActive(false);
  asleep.AddComponent<Recorder>(&calls);
  int raised = 0;
  world.PauseChanged.Add(engine::Callback<bool>::Bind(this, 0, [&](bool) { ++raised; }));
  calls.clear();
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  world.Quit();
  // A second Quit does nothing, so OnQuit appears once below.
  world.Quit();
  EXPECT_EQ(calls, (Calls{"Manager.OnPause(true)", "Manager.OnPause(false)", "Manager.OnQuit"}));
  // The world's own hook is raised once for each change, one pause and one resume, however many
  // components listen.
  EXPECT_EQ(raised, 2);
}

// A pause heard by one component may wake or send to sleep others: one woken that comes later in
// creation order still hears the pause, one put to sleep before its turn does not; a component
// made during the pause waits for the next one. The order is the order of creation, whichever
// object was made first.
class Waker : public engine::Component {
 public:
  engine::SceneObject* wake = nullptr;
  engine::SceneObject* sleep = nullptr;
  engine::SceneObject* grow = nullptr;
  Calls* calls = nullptr;

 protected:
  void OnPause(bool paused) override {
    calls->push_back(GetObject().Name() + (paused ? ".OnPause(true)" : ".OnPause(false)"));
    if (wake) wake->SetActive(true);
    if (sleep) sleep->SetActive(false);
    // The new recorder is created and enabled inside this call, but takes the last place in
    // creation order.
    if (grow) grow->AddComponent<Recorder>(calls);
    // Clearing the three makes the changes happen on the first pause only, so the second one shows
    // the settled order. The log pointer stays, as it is used on every call.
    wake = sleep = grow = nullptr;
  }
};

TEST_F(LifecycleTest, APauseReachesWhatWakesDuringItAndSkipsWhatSleeps) {
  // The object is made before the waker but gets its recorder after it, which tells the order of
  // components apart from the order of objects.
  auto& late = world.CreateObject("Late");
  auto& waker = world.CreateObject("Waker").AddComponent<Waker>();
  late.AddComponent<Recorder>(&calls);
  auto& woken = world.CreateObject("Woken");
  woken.AddComponent<Recorder>(&calls);
  woken.SetActive(false);
  auto& sleeper = world.CreateObject("Sleeper");
  sleeper.AddComponent<Recorder>(&calls);
  calls.clear();
  // Has to be set before the first pause, since the waker writes through it without a null check.
  waker.calls = &calls;
  waker.wake = &woken;
  waker.sleep = &sleeper;
  waker.grow = &late;
  world.SetApplicationPaused(true);
  // Late speaks once, through its old recorder; the one grown during the pause is created and
  // enabled but not told of it. Sleeper is switched off before its turn and so is skipped.
  EXPECT_EQ(calls, (Calls{"Waker.OnPause(true)", "Woken.OnEnable", "Sleeper.OnDisable", "Late.OnCreate",
                          "Late.OnEnable", "Late.OnPause(true)", "Woken.OnPause(true)"}));
  calls.clear();
  world.SetApplicationPaused(false);
  // Late now speaks twice: its first recorder in its old place, and the grown one after Woken, at
  // the end.
  EXPECT_EQ(calls,
            (Calls{"Waker.OnPause(false)", "Late.OnPause(false)", "Woken.OnPause(false)", "Late.OnPause(false)"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  world.CreateObject("Physics").AddComponent<Recorder>(&calls, true);
  RunFrames(1, 0.0);  // start, without feeding the fixed-step accumulator
  calls.clear();
  const auto fixedSteps = [&] { return std::count(calls.begin(), calls.end(), "Physics.OnFixedStep"); };
  RunFrames(3, 1.0 / 60.0);  // 0.05 s: two whole steps of 0.02 s
  EXPECT_EQ(fixedSteps(), 2);
  calls.clear();
  // The earlier frames left about 0.05 - 0.04 = 0.01 s over. At scale 0 nothing is added to it, so
  // it never reaches the next 0.02 s step.
  world.Time().SetTimeScale(0);
  RunFrames(5, 1.0 / 60.0);
  EXPECT_EQ(fixedSteps(), 0);
}

class Thrower : public engine::Component {
 protected:
  void OnFrame() override { throw std::runtime_error("frame fault"); }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  // Created first, so it throws before Fine has had its turn in the frame.
  world.CreateObject("Broken").AddComponent<Thrower>();
  world.CreateObject("Fine").AddComponent<Recorder>(&calls, true);
  testing_support::LogCapture log{"frame fault"};
  RunFrames(2);
  // One error for each of the two frames: a component that throws is not switched off and is
  // called again.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "frame fault"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Fine.OnFrame"), 2);
}

class Spawner : public engine::Component {
 public:
  explicit Spawner(Calls* calls) : _calls(calls) {}

 protected:
  void OnCreate() override {
    // Instantiating from a creation hook builds and creates the copy at once.
    engine::Template recipe("Spawned", [this](engine::SceneObject& root) { root.AddComponent<Recorder>(_calls); });
    // The recipe is a local that captures this, so its builder has to run within this call.
    GetWorld().Instantiate(recipe, &GetTransform());
  }

 private:
  Calls* _calls;
};

TEST_F(LifecycleTest, TemplateInstantiatedFromAHookIsCreatedAtOnce) {
  world.Batch([&] {
    world.CreateObject("Spawner").AddComponent<Spawner>(&calls);
    world.CreateObject("Later").AddComponent<Recorder>(&calls);
  });
  // The copy's hooks run inside Spawner's OnCreate, so they come before those of Later, which was
  // already waiting in the batch. The copy does not join the end of that queue.
  EXPECT_EQ(calls, (Calls{"Spawned.OnCreate", "Spawned.OnEnable", "Later.OnCreate", "Later.OnEnable"}));
}

TEST_F(LifecycleTest, FindFirstSkipsInactiveObjects) {
  auto& hidden = world.CreateObject("Hidden");
  hidden.AddComponent<Recorder>(&calls);
  hidden.SetActive(false);
  EXPECT_EQ(world.FindFirst<Recorder>(), nullptr);
  auto& shown = world.CreateObject("Shown").AddComponent<Recorder>(&calls);
  EXPECT_EQ(world.FindFirst<Recorder>(), &shown);
  hidden.SetActive(true);
  // Once active again, the earlier object wins over Shown: the search goes by creation and not by
  // who was activated last.
  EXPECT_EQ(world.FindFirst<Recorder>(), hidden.GetComponent<Recorder>());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  auto& closed = world.CreateObject("Closed");
  closed.SetActive(false);
  auto& item = world.CreateObject("Item");
  item.AddComponent<Recorder>(&calls);
  calls.clear();
  item.GetTransform().SetParent(&closed.GetTransform());
  // The disable happens inside SetParent, since no frame runs in this test. The item becomes
  // inactive through its new parent without a SetActive of its own.
  EXPECT_EQ(calls, (Calls{"Item.OnDisable"}));
  EXPECT_FALSE(item.ActiveInHierarchy());
}

TEST_F(LifecycleTest, FindByPathFollowsActiveNames) {
  auto& canvas = world.CreateObject("Canvas");
  auto& stage = world.CreateObject("Stage", &canvas.GetTransform());
  auto& play = world.CreateObject("PlayButton", &stage.GetTransform());
  EXPECT_EQ(world.FindByPath("Canvas/Stage/PlayButton"), &play);
  EXPECT_EQ(world.FindByPath("Canvas/Stage/Missing"), nullptr);
  stage.SetActive(false);
  // The button itself was not switched off; one inactive object anywhere along the path hides what
  // is below it.
  EXPECT_EQ(world.FindByPath("Canvas/Stage/PlayButton"), nullptr);
  // Building a path needs only names and parents, so it works for inactive objects as well.
  EXPECT_EQ(play.Path(), "Canvas/Stage/PlayButton");
}

// The frame keeps a list per hook; these cases pin what a list kept by hand could get wrong.

TEST_F(LifecycleTest, ReenabledComponentKeepsItsCreationOrder) {
  auto& first = world.CreateObject("First").AddComponent<Recorder>(&calls, true);
  world.CreateObject("Second").AddComponent<Recorder>(&calls, true);
  RunFrames(1);
  // Both ways of leaving the lists are tried, by the component and by its object. If coming back
  // meant joining at the end, Second would run before First below.
  first.SetEnabled(false);
  first.SetEnabled(true);
  first.GetObject().SetActive(false);
  first.GetObject().SetActive(true);
  calls.clear();
  RunFrames(1);
  EXPECT_EQ(calls, (Calls{"First.OnFixedStep", "Second.OnFixedStep", "First.OnFrame", "Second.OnFrame",
                          "First.OnLateFrame", "Second.OnLateFrame"}));
}

// On its first frame hook, enables and disables the components it was given.
class Switcher : public engine::Component {
 public:
  std::vector<engine::Component*> enable, disable;

 protected:
  void OnFrame() override {
    for (auto* component : enable) component->SetEnabled(true);
    for (auto* component : disable) component->SetEnabled(false);
    // Emptied so that later frames do not undo what a test has switched since.
    enable.clear();
    disable.clear();
  }
};

TEST_F(LifecycleTest, ComponentSwitchedDuringAHookRunsByItsPlaceInTheOrder) {
  auto& before = world.CreateObject("Before").AddComponent<Recorder>(&calls, true);
  auto& switcher = world.CreateObject("Switcher").AddComponent<Switcher>();
  auto& leaving = world.CreateObject("Leaving").AddComponent<Recorder>(&calls, true);
  auto& returning = world.CreateObject("Returning").AddComponent<Recorder>(&calls, true);
  // Gets every OnCreate and OnStart out of the way, so the next frame shows only the switching.
  RunFrames(1);
  before.SetEnabled(false);
  returning.SetEnabled(false);
  switcher.enable = {&before, &returning};
  switcher.disable = {&leaving};
  calls.clear();
  // At the fixed step only Leaving is enabled, so it alone reports. During OnFrame the switcher
  // then turns it off before its turn, so it gets neither OnFrame nor OnLateFrame.
  RunFrames(1);
  // The one enabled ahead of the switcher waits for the next hook; the one behind it runs now.
  EXPECT_EQ(calls, (Calls{"Leaving.OnFixedStep", "Before.OnEnable", "Returning.OnEnable", "Leaving.OnDisable",
                          "Returning.OnFrame", "Before.OnLateFrame", "Returning.OnLateFrame"}));
}

TEST_F(LifecycleTest, ComponentEnabledInAnotherStartStartsInTheSameFrame) {
  class Enabler : public engine::Component {
   public:
    engine::Component* target = nullptr;

   protected:
    void OnStart() override { target->SetEnabled(true); }
  };
  auto& enabler = world.CreateObject("Enabler").AddComponent<Enabler>();
  auto& later = world.CreateObject("Later").AddComponent<Recorder>(&calls, true);
  // It was enabled when added but has not started yet, so its OnStart is still due when Enabler
  // wakes it.
  later.SetEnabled(false);
  // Must be set before the first frame, as OnStart uses the pointer unchecked.
  enabler.target = &later;
  calls.clear();
  RunFrames(1);
  // A component enabled during the start pass is still picked up by it, so OnStart precedes its
  // first OnFrame and no frame is lost.
  EXPECT_EQ(calls, (Calls{"Later.OnEnable", "Later.OnStart", "Later.OnFrame", "Later.OnLateFrame"}));
}

// A hook overridden in a private section, and one inherited from a base that overrides it.
class PrivateLateFrame : public engine::Component {
 public:
  explicit PrivateLateFrame(Calls* calls) : _calls(calls) {}

 private:
  // Private access does not stop a virtual call through the base class, so the world can still
  // reach this override.
  void OnLateFrame() override { _calls->push_back(GetObject().Name() + ".OnLateFrame"); }
  Calls* _calls;
};
// Declares no hook itself; a check that looked only at the class's own members would miss the
// inherited one.
class InheritedLateFrame : public PrivateLateFrame {
 public:
  using PrivateLateFrame::PrivateLateFrame;
};
class AnimateOnly : public engine::Component {
 public:
  explicit AnimateOnly(Calls* calls) : _calls(calls) {}

 protected:
  void OnAnimate() override { _calls->push_back(GetObject().Name() + ".OnAnimate"); }
  Calls* _calls;
};

TEST_F(LifecycleTest, EveryWayOfOverridingAHookIsHeard) {
  world.CreateObject("Private").AddComponent<PrivateLateFrame>(&calls);
  world.CreateObject("Inherited").AddComponent<InheritedLateFrame>(&calls);
  world.CreateObject("Animated").AddComponent<AnimateOnly>(&calls);
  RunFrames(1);
  // Animated was made last but reports first, because OnAnimate comes before OnLateFrame in the
  // frame; creation order decides only within one hook.
  EXPECT_EQ(calls, (Calls{"Animated.OnAnimate", "Private.OnLateFrame", "Inherited.OnLateFrame"}));
}

}  // namespace
