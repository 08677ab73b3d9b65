#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace desktop {

class Window;

// The thread that holds the window's OpenGL context and makes the GL calls, one posted job after
// another in the order they were posted. The driver's share of a frame (most of it on a software
// renderer, which shades the vertices on the calling thread) then runs beside the main thread's
// game step and UI building. Where the context cannot be made current on another thread, every
// job runs at once on the caller's.
//
// A job runs while the main thread goes on: it reads only what the main thread handed it and
// leaves alone until the next Wait. Jobs log nothing (the log is the main thread's); Call's jobs
// may, since the caller waits for them.
class RenderThread {
 public:
  // Takes the context from the calling thread, which has it current.
  explicit RenderThread(Window& window);
  // Runs what is still posted, then makes the context current on the calling thread again.
  ~RenderThread();
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;

  void Post(std::function<void()> job);
  // Waits until every job posted so far has run, and rethrows the first exception one threw.
  void Wait();
  // Runs `job` after the posted ones and gives back its result.
  template <typename Job>
  auto Call(Job&& job) -> std::invoke_result_t<Job&> {
    using Result = std::invoke_result_t<Job&>;
    if constexpr (std::is_void_v<Result>) {
      Post([&job] { job(); });
      Wait();
    } else {
      std::optional<Result> result;
      Post([&job, &result] { result.emplace(job()); });
      Wait();
      return std::move(*result);
    }
  }
  // Whether the jobs run on a thread of their own.
  [[nodiscard]] bool Threaded() const noexcept { return _thread.joinable(); }

 private:
  void Loop();

  Window& _window;
  std::mutex _mutex;
  std::condition_variable _posted;  // a job is queued, or the thread is to stop
  std::condition_variable _done;    // the queue ran dry
  std::deque<std::function<void()>> _jobs;
  bool _running = false;  // a job taken from the queue is running
  bool _stop = false;
  std::exception_ptr _failure;
  std::thread _thread;
};

}  // namespace desktop
