// The timed-routine contract, as one table of scenarios. Every scenario writes a trace of
// "f<frame>:<event>" lines; each row compares the whole trace.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitRealSeconds;
using engine::WaitSeconds;

// Runs small coroutines against a world stepped by hand and compares what they log, line by line,
// with an expected trace. A scenario in kCases gets a Fixture, starts routines on the owners a and
// b, and steps frames, with stops, deactivation or destruction in between; RoutineContract turns
// the rows into separate tests. Frame numbers and line order both count, so the table fixes when a
// routine resumes and which goes first. Starting a routine runs it at once up to its first wait,
// hence the f0 lines.
struct Trace {
  engine::World* world = nullptr;
  std::vector<std::string> lines;
  void Add(const std::string& event) {
    lines.push_back("f" + std::to_string(world->Time().FrameCount()) + ":" + event);
  }
};

class Owner : public engine::Component {};

// Runs a step of the scenario from its frame hook, that is inside a frame, before its routines.
class FrameHook : public engine::Component {
 public:
  std::function<void()> onFrame;

 protected:
  void OnFrame() override {
    if (onFrame) onFrame();
  }
};

// Logs when the coroutine frame holding it is destroyed. The trace is a local of the test body
// while the world belongs to the test fixture and outlives it, so a scenario must see its guarded
// routines ended before it returns.
struct Guard {
  Trace* trace;
  ~Guard() { trace->Add("guard released"); }
};

// Scenarios fill handle and other from what StartRoutine returns. Routines read them through a
// Fixture pointer, so they may do so only after a first wait, when the assignment has been made.
struct Fixture {
  engine::World& world;
  Trace& trace;
  Owner& a;
  Owner& b;
  RoutineHandle handle;
  RoutineHandle other;
  // A frame lasts 1/64 s, so a duration written as n / 64 is exact in binary and, at time scale 1,
  // ends n frames after its start.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(testing_support::SceneTest::kStep);
  }
};

// ---- routines used by the scenarios (free functions, arguments by value) ----

Routine Steps(Trace* trace, std::string tag, int frames) {
  // The tag is taken by value so that it lives in the coroutine frame across the waits. With
  // frames at 0, begin and end fall in the same step.
  trace->Add(tag + " begin");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  trace->Add(tag + " end");
}

Routine Instant(Trace* trace, std::string tag) {
  trace->Add(tag);
  co_return;
}

Routine GameWait(Trace* trace, std::string tag, double seconds) {
  co_await WaitSeconds(seconds);
  trace->Add(tag);
}

Routine RealWait(Trace* trace, std::string tag, double seconds) {
  co_await WaitRealSeconds(seconds);
  trace->Add(tag);
}

Routine Parent(Trace* trace, int childFrames) {
  trace->Add("parent begin");
  co_await Steps(trace, "child", childFrames);
  trace->Add("parent after child");
}

Routine StopsItselfThenWaits(Fixture* f) {
  // StartRoutine returns at this wait, which lets the scenario store the handle used in the next
  // line.
  co_await NextFrame();
  f->a.StopRoutine(f->handle);
  f->trace.Add("rest of step");
  co_await NextFrame();
  f->trace.Add("never");
}

Routine StopsItselfThenAwaitsChild(Fixture* f) {
  co_await NextFrame();
  f->a.StopAllRoutines();
  f->trace.Add("rest of step");
  // Calling Instant creates the routine without running it. In a stopped chain this await suspends
  // for good and does not start the child, so its line is missing from the trace.
  co_await Instant(&f->trace, "child never starts");
  f->trace.Add("never");
}

Routine ChildThatStopsTheChain(Fixture* f) {
  f->trace.Add("child stops the chain");
  // Stops the chain while this child is the running part of it. The code up to co_return still
  // runs, but the parent waiting on it is not resumed.
  f->a.StopAllRoutines();
  f->trace.Add("child goes on to its end");
  co_return;
}

Routine ParentOfStoppingChild(Fixture* f) {
  co_await NextFrame();
  co_await ChildThatStopsTheChain(f);
  f->trace.Add("never");
}

Routine Throws(Trace* trace) {
  co_await NextFrame();
  trace->Add("throwing");
  throw std::runtime_error("boom");
}

Routine CatchesChild(Trace* trace) {
  try {
    co_await Throws(trace);
  } catch (const std::runtime_error& e) {
    trace->Add(std::string("caught ") + e.what());
  }
  // Outside the handler because C++ does not allow co_await inside a catch block. The extra frame
  // shows that the chain is still scheduled after the catch.
  co_await NextFrame();
  trace->Add("goes on");
}

Routine LetsChildThrow(Trace* trace) {
  co_await Throws(trace);
  trace->Add("never");
}

Routine Guarded(Trace* trace) {
  Guard guard{trace};
  for (;;) co_await NextFrame();
}

Routine GuardedSelfStop(Fixture* f) {
  Guard guard{&f->trace};
  co_await NextFrame();
  // The guard outlives this call: the running coroutine is torn down once it reaches its next
  // wait, so "after stop" is logged before the release.
  f->a.StopRoutine(f->handle);
  f->trace.Add("after stop");
  co_await NextFrame();
}

Routine NestedGuarded(Trace* trace) {
  trace->Add("outer");
  co_await Guarded(trace);
}

Routine Independent(Fixture* f) {
  f->trace.Add("starter begin");
  f->b.StartRoutine(Steps(&f->trace, "independent", 3));
  co_await NextFrame();
  f->trace.Add("starter next");
  co_await NextFrame();
  f->trace.Add("never");
}

Routine StopsOther(Fixture* f) {
  co_await NextFrame();
  f->trace.Add("stopping other");
  f->b.StopRoutine(f->other);
  f->trace.Add("stopped other");
}

Routine StopsOtherAfterGameWait(Fixture* f) {
  co_await WaitSeconds(1.0 / 64);
  f->trace.Add("stopping other");
  f->b.StopRoutine(f->other);
  f->trace.Add("stopped other");
}

Routine ZeroWaits(Trace* trace, std::string tag, int count) {
  for (int i = 0; i < count; ++i) {
    co_await WaitSeconds(0);
    trace->Add(tag);
  }
}

Routine CountsDelta(Fixture* f, int frames) {
  double elapsed = 0;
  for (int i = 0; i < frames; ++i) {
    // Adds the current frame's delta before waiting, so the starting frame counts and the ending
    // one does not. Started in frame 1 with 4 frames, it adds frames 1 to 4 and logs in frame 5.
    elapsed += f->world.Time().DeltaTime();
    co_await NextFrame();
  }
  f->trace.Add("elapsed " + std::to_string(static_cast<int>(elapsed * 64)));
}

struct RoutineCase {
  const char* name;
  std::function<void(Fixture&)> run;
  std::vector<std::string> expected;
};

const RoutineCase kCases[] = {
    {"StartRunsSynchronouslyToTheFirstWait",
     [](Fixture& f) {
       f.a.StartRoutine(Steps(&f.trace, "r", 1));
       f.trace.Add("start returned");
       f.Frames(1);
     },
     {"f0:r begin", "f0:start returned", "f1:r end"}},
    {"GameWaitResumesOnTheFirstFrameAtOrPastItsEnd",
     [](Fixture& f) {
       // 0.09 s is 5.76 frames, so the wait ends in frame 6, at 0.09375 s.
       f.a.StartRoutine(GameWait(&f.trace, "waited 0.09", 0.09));
       f.Frames(8);
     },
     {"f6:waited 0.09"}},
    {"ExactMultipleOfTheStepDoesNotOvershoot",
     [](Fixture& f) {
       f.a.StartRoutine(GameWait(&f.trace, "waited 0.5", 0.5));
       f.Frames(40);
     },
     {"f32:waited 0.5"}},
    {"ZeroWaitLastsOneFrame",
     [](Fixture& f) {
       f.a.StartRoutine(GameWait(&f.trace, "waited 0", 0));
       f.trace.Add("start returned");
       f.Frames(2);
     },
     {"f0:start returned", "f1:waited 0"}},
    {"TimeScaleZeroStallsGameWaitsOnly",
     [](Fixture& f) {
       // Game time stands still while frames and real time go on. The real wait ends in frame 2;
       // the game wait still has its two frames to go after frame 10 and ends in frame 12.
       f.world.Time().SetTimeScale(0);
       f.a.StartRoutine(GameWait(&f.trace, "game wait", 2.0 / 64));
       f.a.StartRoutine(RealWait(&f.trace, "real wait", 2.0 / 64));
       f.a.StartRoutine(CountsDelta(&f, 10));
       f.Frames(10);
       f.trace.Add("scale back to 1");
       f.world.Time().SetTimeScale(1);
       f.Frames(3);
     },
     {"f2:real wait", "f10:elapsed 0", "f10:scale back to 1", "f12:game wait"}},
    {"ParentGoesOnInTheFrameItsChildEnds",
     [](Fixture& f) {
       f.a.StartRoutine(Parent(&f.trace, 2));
       f.Frames(3);
     },
     {"f0:parent begin", "f0:child begin", "f2:child end", "f2:parent after child"}},
    {"ChildThatNeverWaitsLetsTheParentGoOnInTheSameStep",
     [](Fixture& f) {
       f.a.StartRoutine(Parent(&f.trace, 0));
       f.trace.Add("start returned");
     },
     {"f0:parent begin", "f0:child begin", "f0:child end", "f0:parent after child", "f0:start returned"}},
    {"StopFromInsideRunsTheRestOfTheStepOnly",
     [](Fixture& f) {
       f.handle = f.a.StartRoutine(StopsItselfThenWaits(&f));
       f.Frames(3);
     },
     {"f1:rest of step"}},
    {"StoppedChainStartsNoChild",
     [](Fixture& f) {
       f.a.StartRoutine(StopsItselfThenAwaitsChild(&f));
       f.Frames(3);
     },
     {"f1:rest of step"}},
    {"FinishedChildDoesNotResumeAStoppedParent",
     [](Fixture& f) {
       f.a.StartRoutine(ParentOfStoppingChild(&f));
       f.Frames(3);
     },
     {"f1:child stops the chain", "f1:child goes on to its end"}},
    {"StopAllEndsTheOwnersChainsButNotIndependentOnes",
     [](Fixture& f) {
       f.a.StartRoutine(Independent(&f));
       f.a.StartRoutine(Parent(&f.trace, 5));
       f.Frames(1);
       // Stops both chains on a, with the child that Parent awaits, but leaves the owner usable:
       // the next start on it runs to its end in frame 2.
       f.a.StopAllRoutines();
       f.trace.Add("stopped all of a");
       f.a.StartRoutine(Steps(&f.trace, "after stop-all", 1));
       f.Frames(4);
     },
     {"f0:starter begin", "f0:independent begin", "f0:parent begin", "f0:child begin", "f1:starter next",
      "f1:stopped all of a", "f1:after stop-all begin", "f2:after stop-all end", "f3:independent end"}},
    {"DeactivatedOwnerNeverResumesAndInactiveStartRunsNothing",
     [](Fixture& f) {
       f.a.StartRoutine(Steps(&f.trace, "r", 3));
       f.Frames(1);
       // Deactivation ends the waiting routine and does not pause it. Two waits were left, and the
       // four frames after reactivation would be enough to log "r end".
       f.a.GetObject().SetActive(false);
       const bool empty = f.a.StartRoutine(Steps(&f.trace, "on inactive", 1)).IsEmpty();
       f.trace.Add(empty ? "empty handle" : "handle");
       f.Frames(1);
       f.a.GetObject().SetActive(true);
       f.Frames(4);
     },
     {"f0:r begin", "f1:empty handle"}},
    {"DestroyedOwnerEndsItsRoutinesAtTheSweep",
     [](Fixture& f) {
       f.a.StartRoutine(Guarded(&f.trace));
       // Destroy marks the object; the routine and its guard go in the sweep of the next step,
       // hence f1 and not f0.
       f.world.Destroy(f.a.GetObject());
       f.trace.Add("marked");
       f.Frames(1);
       f.trace.Add("after frame");
     },
     {"f0:marked", "f1:guard released", "f1:after frame"}},
    {"StoppingEmptyFinishedOrStoppedHandlesDoesNothing",
     [](Fixture& f) {
       f.a.StopRoutine(RoutineHandle{});
       RoutineHandle finished = f.a.StartRoutine(Instant(&f.trace, "instant"));
       f.a.StopRoutine(finished);
       RoutineHandle stopped = f.a.StartRoutine(Steps(&f.trace, "stopped", 2));
       f.a.StopRoutine(stopped);
       f.a.StopRoutine(stopped);
       f.a.StartRoutine(Steps(&f.trace, "survivor", 1));
       f.a.StopRoutine(finished);  // its slot may be reused: a stale handle must not stop the new routine
       f.Frames(2);
     },
     {"f0:instant", "f0:stopped begin", "f0:survivor begin", "f1:survivor end"}},
    {"ExceptionInAChildSurfacesAtTheParentsAwait",
     [](Fixture& f) {
       f.a.StartRoutine(CatchesChild(&f.trace));
       f.Frames(3);
     },
     {"f1:throwing", "f1:caught boom", "f2:goes on"}},
    {"UncaughtExceptionEndsOnlyItsChain",
     [](Fixture& f) {
       testing_support::LogCapture log{"boom"};
       f.a.StartRoutine(LetsChildThrow(&f.trace));
       f.b.StartRoutine(Steps(&f.trace, "other", 2));
       f.Frames(3);
       f.trace.Add(log.Contains(engine::LogLevel::Error, "boom") ? "error logged" : "no error");
     },
     {"f0:other begin", "f1:throwing", "f2:other end", "f3:error logged"}},
    {"RoutinesDueInOneFrameResumeInTheOrderTheySuspended",
     [](Fixture& f) {
       f.b.StartRoutine(GameWait(&f.trace, "first", 3.0 / 64));
       f.a.StartRoutine(GameWait(&f.trace, "second", 2.0 / 64));
       f.Frames(1);
       // Started in frame 1 with one frame to wait, it falls due in frame 2 together with
       // "second", which suspended in frame 0 and so goes first. "first" suspended earliest but is
       // due in frame 3.
       f.a.StartRoutine(GameWait(&f.trace, "third", 1.0 / 64));
       f.Frames(3);
     },
     {"f2:second", "f2:third", "f3:first"}},
    {"GuardInAStoppedRoutineIsReleasedOnceAfterTheStep",
     [](Fixture& f) {
       f.handle = f.a.StartRoutine(GuardedSelfStop(&f));
       f.Frames(1);
       f.trace.Add("frame over");
       f.Frames(2);
     },
     {"f1:after stop", "f1:guard released", "f1:frame over"}},
    {"StoppingASuspendedChainReleasesNestedGuardsAtOnce",
     [](Fixture& f) {
       f.handle = f.a.StartRoutine(NestedGuarded(&f.trace));
       f.Frames(1);
       // The chain is suspended here, so its coroutines can be destroyed inside the call,
       // including the awaited child that holds the guard.
       f.a.StopRoutine(f.handle);
       f.trace.Add("stop returned");
     },
     {"f0:outer", "f1:guard released", "f1:stop returned"}},
    {"AnotherRoutinesStopWinsEvenWhenTheWaitFellDueThisFrame",
     [](Fixture& f) {
       // Started first, so it also resumes first in frame 1, before the other routine's wait of
       // the same frame is served.
       f.a.StartRoutine(StopsOther(&f));
       f.other = f.b.StartRoutine(Steps(&f.trace, "other", 1));
       f.Frames(2);
     },
     {"f0:other begin", "f1:stopping other", "f1:stopped other"}},
    {"DueWaitsOfEveryKindResumeInTheOrderTheySuspended",
     [](Fixture& f) {
       f.b.StartRoutine(GameWait(&f.trace, "game", 1.0 / 64));
       f.a.StartRoutine(Steps(&f.trace, "next frame", 1));
       f.b.StartRoutine(RealWait(&f.trace, "real", 1.0 / 64));
       f.a.StartRoutine(GameWait(&f.trace, "game, same due", 1.0 / 64));
       f.b.StartRoutine(Steps(&f.trace, "next frame again", 1));
       f.Frames(2);
     },
     {"f0:next frame begin", "f0:next frame again begin", "f1:game", "f1:next frame end", "f1:real",
      "f1:game, same due", "f1:next frame again end"}},
    {"WaitsRegisteredInAFrameBeforeItsTickResumeInTheNext",
     [](Fixture& f) {
       auto& hook = f.world.CreateObject("Hook").AddComponent<FrameHook>();
       hook.onFrame = [&f, &hook] {
         // OnFrame comes before the frame's routines, so the same frame's tick could take these
         // waits if they were not held for the next one. The check limits the starts to frame 2.
         if (f.world.Time().FrameCount() != 2) return;
         hook.StartRoutine(GameWait(&f.trace, "zero game wait", 0));
         hook.StartRoutine(Steps(&f.trace, "next frame", 1));
         hook.StartRoutine(RealWait(&f.trace, "zero real wait", 0));
       };
       f.Frames(4);
     },
     {"f2:next frame begin", "f3:zero game wait", "f3:next frame end", "f3:zero real wait"}},
    {"ZeroWaitRegisteredDuringTheTickResumesInTheNextFrame",
     [](Fixture& f) {
       // A new zero wait begins during the tick that ended the last one. If that tick took it
       // again, the three lines would all fall in frame 1.
       f.a.StartRoutine(ZeroWaits(&f.trace, "zero", 3));
       f.b.StartRoutine(Steps(&f.trace, "steps", 3));
       f.Frames(4);
     },
     {"f0:steps begin", "f1:zero", "f2:zero", "f3:zero", "f3:steps end"}},
    {"StoppedTimedWaitDoesNotWakeTheRoutineThatTookItsPlace",
     [](Fixture& f) {
       const RoutineHandle stopped = f.a.StartRoutine(GameWait(&f.trace, "never", 2.0 / 64));
       f.a.StopRoutine(stopped);
       // The stopped wait would have come due in frame 2 and must not wake this routine, whose own
       // wait ends in frame 4. The real-time pair repeats this from frame 1, with 2 as the wrong
       // frame and 3 as the right one.
       f.a.StartRoutine(GameWait(&f.trace, "own wait", 4.0 / 64));
       f.Frames(1);
       const RoutineHandle stoppedReal = f.b.StartRoutine(RealWait(&f.trace, "never", 1.0 / 64));
       f.b.StopRoutine(stoppedReal);
       f.b.StartRoutine(RealWait(&f.trace, "own real wait", 2.0 / 64));
       f.Frames(4);
     },
     {"f3:own real wait", "f4:own wait"}},
    {"AnotherRoutinesStopWinsOverATimedWaitDueThisFrame",
     [](Fixture& f) {
       f.a.StartRoutine(StopsOtherAfterGameWait(&f));
       f.other = f.b.StartRoutine(GameWait(&f.trace, "never", 1.0 / 64));
       f.Frames(3);
     },
     {"f1:stopping other", "f1:stopped other"}},
    {"GameWaitsThatStalledTogetherResumeInTheOrderTheySuspended",
     [](Fixture& f) {
       f.world.Time().SetTimeScale(0);
       f.a.StartRoutine(GameWait(&f.trace, "first", 1.0 / 64));
       f.Frames(3);
       // Game time has not moved in three frames, so this wait is due at the same game time as
       // "first", and both end in frame 6. The zero wait started next needs no game time and ends
       // in frame 4.
       f.b.StartRoutine(GameWait(&f.trace, "second", 1.0 / 64));
       f.a.StartRoutine(GameWait(&f.trace, "third, shorter", 0));
       f.Frames(2);
       f.trace.Add("scale back to 1");
       f.world.Time().SetTimeScale(1);
       f.Frames(2);
     },
     {"f4:third, shorter", "f5:scale back to 1", "f6:first", "f6:second"}},
    {"FrameDeltaCountsFromTheFrameTheLoopStarts",
     [](Fixture& f) {
       f.Frames(1);
       f.a.StartRoutine(CountsDelta(&f, 4));
       f.Frames(4);
     },
     {"f5:elapsed 4"}},
};

class RoutineContract : public testing_support::SceneTest, public testing::WithParamInterface<RoutineCase> {};

TEST_P(RoutineContract, FollowsTheTrace) {
  Trace trace{&world, {}};
  Owner& a = world.CreateObject("A").AddComponent<Owner>();
  Owner& b = world.CreateObject("B").AddComponent<Owner>();
  Fixture fixture{world, trace, a, b, {}, {}};
  GetParam().run(fixture);
  EXPECT_EQ(trace.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineContract, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RoutineCase>& param) {
                           // GoogleTest needs unique names made of letters, digits or underscores,
                           // so the row names must keep to that.
                           return std::string(param.param.name);
                         });

using RoutineLoad = testing_support::SceneTest;

// Hundreds of timed waits on both clocks, most of them stopped before they fall due, in a scrambled
// order: the ones left resume each in the frame its wait ends, in the order they were started.
TEST_F(RoutineLoad, ManyWaitsMostlyStoppedResumeInFrameAndInOrder) {
  auto& owner = world.CreateObject("Owner").AddComponent<Owner>();
  Trace trace{&world, {}};
  constexpr int kRoutines = 400;
  constexpr int kLongest = 11;
  // Gives waits of 1 to 11 frames in a mixed order: i = 0, 1 and 2 wait 1, 8 and 4 frames.
  const auto framesOf = [](int i) { return 1 + (i * 7) % kLongest; };
  const auto survives = [](int i) { return i % 3 == 0; };
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < kRoutines; ++i) {
    const double seconds = framesOf(i) / 64.0;
    const std::string tag = "r" + std::to_string(i);
    handles.push_back(owner.StartRoutine(i % 2 == 0 ? GameWait(&trace, tag, seconds) : RealWait(&trace, tag, seconds)));
  }
  // 149 and 400 share no factor, so j * 149 % 400 reaches each index once, in the order 0, 149,
  // 298, 47 and so on. 134 routines stay and 266 are stopped.
  for (int j = 0; j < kRoutines; ++j)
    if (const int i = (j * 149) % kRoutines; !survives(i)) owner.StopRoutine(handles[static_cast<std::size_t>(i)]);
  // One frame more than the longest wait, so a resumption one frame late would still show up in
  // the trace.
  RunFrames(kLongest + 1);

  std::vector<std::string> expected;
  // The routines start in frame 0, so the wait length is the frame number. Within a frame the
  // order is by start, with game and real waits mixed.
  for (int frame = 1; frame <= kLongest; ++frame)
    for (int i = 0; i < kRoutines; ++i)
      if (survives(i) && framesOf(i) == frame)
        expected.push_back("f" + std::to_string(frame) + ":r" + std::to_string(i));
  EXPECT_EQ(trace.lines, expected);
  EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST(RoutineScheduler, StartOnAnInactiveOwnerWarnsAndReturnsAnEmptyHandle) {
  engine::World world;
  auto& object = world.CreateObject("Sleeper");
  auto& owner = object.AddComponent<Owner>();
  object.SetActive(false);
  Trace trace{&world, {}};
  testing_support::LogCapture log;
  // Instant has no wait, so on an active owner it would log during the call; the empty trace shows
  // that its body was not entered.
  EXPECT_TRUE(owner.StartRoutine(Instant(&trace, "ran")).IsEmpty());
  EXPECT_TRUE(trace.lines.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

}  // namespace
