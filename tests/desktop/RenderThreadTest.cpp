/*
 * Runs jobs on a RenderThread built over a real SDL window and checks where, in what order and
 * with which GL context they run. Post queues work, while Call and Wait block until the queue has
 * been worked off, which is also when a job's exception surfaces on the calling thread. The tests
 * skip where no video driver or window is available.
 */
#include "desktop/RenderThread.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/Window.h"
#include "tests/desktop/WindowGameTest.h"

namespace {

using desktop::RenderThread;

// Whether the calling thread has a GL context current that answers.
bool ContextHere() { return glGetString(GL_VERSION) != nullptr; }

class RenderThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseHeadlessDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver here: " << SDL_GetError();
    desktop::WindowSettings settings;
    settings.vsync = false;
    settings.fitDisplay = false;
    auto opened = desktop::Window::Open(settings);
    if (!opened) GTEST_SKIP() << "no window here: " << opened.GetError().message;
    window = std::move(*opened);
  }
  void TearDown() override {
    // The window goes first, since it was opened on the video subsystem that is shut down next.
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::unique_ptr<desktop::Window> window;
};

TEST_F(RenderThreadTest, RunsThePostedJobsInOrderWhereTheContextIs) {
  const std::thread::id main = std::this_thread::get_id();
  {
    // The inner scope ends the RenderThread before the last check, because its destruction is what
    // brings the context back.
    RenderThread gl(*window);
    ASSERT_TRUE(gl.Threaded()) << "the context moves to the render thread on this driver";
    EXPECT_FALSE(ContextHere()) << "the context has left the main thread";
    std::vector<int> order;
    std::vector<bool> withContext;
    for (int job = 0; job < 50; ++job)
      gl.Post([&, job] {
        // No lock guards the two vectors: jobs fill them, and the main thread reads them only
        // after Call has returned.
        order.push_back(job);
        withContext.push_back(ContextHere());
      });
    const std::thread::id drawer = gl.Call([] { return std::this_thread::get_id(); });
    EXPECT_NE(drawer, main);
    ASSERT_EQ(order.size(), 50u) << "a call runs after every job posted before it";
    for (int job = 0; job < 50; ++job) {
      EXPECT_EQ(order[static_cast<std::size_t>(job)], job);
      EXPECT_TRUE(withContext[static_cast<std::size_t>(job)]);
    }
    // Captures nothing on purpose: the vectors are declared after gl, so they are destroyed before
    // gl is, and a job still queued must not touch them.
    gl.Post([] {});  // left to the end: still run
  }
  EXPECT_TRUE(ContextHere()) << "the context is back on the main thread";
}

TEST_F(RenderThreadTest, AJobsFailureReachesTheNextWaitOnceAndTheJobsAfterItStillRun) {
  RenderThread gl(*window);
  bool ranAfter = false;
  gl.Post([] { throw std::runtime_error("the frame failed"); });
  gl.Post([] { throw std::logic_error("a later failure"); });
  gl.Post([&] { ranAfter = true; });
  // A plain try block, so the message can be checked too; the later logic_error would escape this
  // catch and fail the test.
  try {
    gl.Wait();
    ADD_FAILURE() << "the failure was not reported";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "the frame failed") << "the first failure is the one reported";
  }
  EXPECT_TRUE(ranAfter);
  EXPECT_NO_THROW(gl.Wait()) << "a failure is reported once";
  // A throwing Call hands the exception to its own caller, and the next Call shows that the thread
  // still takes work.
  EXPECT_THROW(gl.Call([]() -> int { throw std::runtime_error("no result"); }), std::runtime_error);
  EXPECT_EQ(gl.Call([] { return 7; }), 7);
}

}  // namespace
