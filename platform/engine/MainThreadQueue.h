#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads to the main thread. The world pumps it once a frame, in the
// input phase, so work posted from a worker (or from the main thread inside a call) never runs
// inside the call that caused it.
//
// - Post: any thread; the work runs at the next pump. Work posted while a pump runs waits for
//   the pump after it.
// - Reserve, then Fill: for work that must land at a known real time, whatever the speed of the
//   worker that prepares it. The pump of the first frame whose real time reaches the due time runs
//   it; when the worker has not filled its ticket by then, that pump waits for it, so a run is
//   repeatable. A worker that gives up calls Drop instead. A worker still not done after the
//   longest wait is late: the game goes on, no pump waits for it again, and its work runs at the
//   first pump after it is filled.
class MainThreadQueue {
 public:
  using Work = std::function<void()>;
  using Ticket = std::uint64_t;

  explicit MainThreadQueue(std::chrono::milliseconds longestWait = std::chrono::seconds(5))
      : _longestWait(longestWait) {}

  void Post(Work work);
  // Main thread. `dueRealTime` is on the clock the pump is given.
  [[nodiscard]] Ticket Reserve(double dueRealTime);
  void Fill(Ticket ticket, Work work);
  void Drop(Ticket ticket);

  // Main thread: runs the posted work, then every reserved ticket that has fallen due, in due
  // order. An exception thrown by one piece of work is logged and ends only that piece.
  void Pump(double realTime);
  // The real time of the latest pump: "now" for a worker's due time.
  [[nodiscard]] double Now() const noexcept { return _now; }
  [[nodiscard]] std::size_t PendingCount() const;

 private:
  struct Reservation {
    double due = 0;
    bool filled = false;
    bool late = false;
    Work work;
  };

  static void Run(const Work& work);

  std::chrono::milliseconds _longestWait;
  mutable std::mutex _mutex;
  std::condition_variable _filled;
  std::vector<Work> _posted;
  std::map<Ticket, Reservation> _reserved;
  Ticket _nextTicket = 1;
  double _now = 0;
};

}  // namespace engine
