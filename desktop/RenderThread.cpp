/*
 * Moves the window's GL context to a worker and feeds it jobs through a queue guarded by one
 * mutex. Post appends and wakes the worker, Loop takes jobs from the front, and Wait sleeps until
 * they are done. If the worker cannot take the context, its thread is joined in the constructor,
 * so Threaded() is false and Post runs jobs inline.
 */
#include "desktop/RenderThread.h"

#include <future>
#include <utility>

#include "desktop/Window.h"

namespace desktop {

RenderThread::RenderThread(Window& window) : _window(window) {
  _window.ReleaseContext();
  std::promise<bool> taken;
  std::future<bool> tookContext = taken.get_future();
  _thread = std::thread([this, &taken] {
    const bool current = _window.MakeContextCurrent();
    taken.set_value(current);
    if (current) Loop();
  });
  if (!tookContext.get()) {
    _thread.join();
    static_cast<void>(_window.MakeContextCurrent());  // the worker could not take it: back here
  }
}

RenderThread::~RenderThread() {
  if (!Threaded()) return;
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _posted.notify_one();
  _thread.join();
  static_cast<void>(_window.MakeContextCurrent());
}

void RenderThread::Post(std::function<void()> job) {
  if (!Threaded()) {
    job();
    return;
  }
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _posted.notify_one();
}

void RenderThread::Wait() {
  if (!Threaded()) return;
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _jobs.empty() && !_running; });
  // The exchange clears _failure, so the next Wait does not throw it again.
  if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void RenderThread::Loop() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _posted.wait(lock, [this] { return _stop || !_jobs.empty(); });
    if (_jobs.empty()) break;  // stopping, with nothing left to run
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    _running = true;
    // Unlocked so that Post can queue more during the job; _running keeps Wait from returning
    // while the queue is already empty.
    lock.unlock();
    try {
      job();
    } catch (...) {
      lock.lock();
      if (!_failure) _failure = std::current_exception();
      lock.unlock();
    }
    lock.lock();
    _running = false;
    if (_jobs.empty()) _done.notify_all();
  }
  lock.unlock();
  _window.ReleaseContext();
}

}  // namespace desktop
