// Work handed to the main thread: when it runs, on which thread, and that a slow worker cannot
// make a run differ from frame to frame.
#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

class MainThread : public testing_support::SceneTest {
 protected:
  engine::MainThreadQueue& queue = *world.MainThread();
  std::vector<std::string> ran;
  void Note(const std::string& what) { ran.push_back("f" + std::to_string(Frame()) + ":" + what); }
};

TEST_F(MainThread, WorkRunsAtTheNextFrameAndWorkPostedByWorkWaitsForTheOneAfter) {
  queue.Post([&] {
    Note("first");
    queue.Post([&] { Note("posted by first"); });
  });
  EXPECT_TRUE(ran.empty());  // never inside the call that posted it
  RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"f1:first", "f2:posted by first"}));
}

TEST_F(MainThread, WorkFromAWorkerRunsOnTheMainThread) {
  const auto mainId = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread worker([&] { queue.Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  RunFrames(1);
  EXPECT_EQ(ranOn, mainId);
}

// The due time is 0.1 s of real time; at 64 frames a second, frame 7 is the first to reach it.
TEST_F(MainThread, AReservedResultLandsInTheFrameItFallsDueHoweverSlowTheWorker) {
  for (const int workerMilliseconds : {0, 60}) {
    SCOPED_TRACE(workerMilliseconds);
    ran.clear();
    const double start = world.Time().RealTime();
    const auto ticket = queue.Reserve(start + 0.1);
    const auto startFrame = Frame();
    std::thread worker([&, ticket, workerMilliseconds] {
      std::this_thread::sleep_for(std::chrono::milliseconds(workerMilliseconds));
      queue.Fill(ticket, [&, startFrame] { ran.push_back("+" + std::to_string(Frame() - startFrame)); });
    });
    RunFrames(10);
    worker.join();
    EXPECT_EQ(ran, (std::vector<std::string>{"+7"}));
  }
}

// A worker that never fills its ticket in time costs one wait and one warning; the game goes on
// without waiting for it again, and takes its work at the first frame after it comes.
TEST(MainThreadQueue, ALateWorkerIsWaitedForOnceThenTakenWhenItComes) {
  testing_support::LogCapture log;
  engine::MainThreadQueue queue(std::chrono::milliseconds(10));
  std::vector<int> ran;
  const auto ticket = queue.Reserve(0.5);
  queue.Pump(0.25);  // not due yet: no wait
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  for (int frame = 0; frame < 5; ++frame) queue.Pump(1.0 + frame);
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
  queue.Fill(ticket, [&] { ran.push_back(1); });
  EXPECT_TRUE(ran.empty());
  queue.Pump(7.0);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST_F(MainThread, ADroppedTicketNeverRuns) {
  const auto ticket = queue.Reserve(0);
  queue.Drop(ticket);
  queue.Fill(ticket, [&] { Note("dropped"); });
  RunFrames(3);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST_F(MainThread, AFailingPieceOfWorkEndsOnlyItself) {
  testing_support::LogCapture log{"broken"};
  queue.Post([] { throw std::runtime_error("broken"); });
  queue.Post([&] { Note("after"); });
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"f1:after"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
}

}  // namespace
