#include "platform/engine/MainThreadQueue.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// A worker that reads a small file is done long before this; past it the pump stops waiting and
// tries again next frame rather than freeze the game.
constexpr auto kLongestWorkerWait = std::chrono::seconds(5);

}  // namespace

void MainThreadQueue::Post(Work work) {
  const std::lock_guard lock(_mutex);
  _posted.push_back(std::move(work));
}

MainThreadQueue::Ticket MainThreadQueue::Reserve(double dueRealTime) {
  const std::lock_guard lock(_mutex);
  const Ticket ticket = _nextTicket++;
  _reserved[ticket] = Reservation{dueRealTime, false, {}};
  return ticket;
}

void MainThreadQueue::Fill(Ticket ticket, Work work) {
  {
    const std::lock_guard lock(_mutex);
    const auto found = _reserved.find(ticket);
    if (found == _reserved.end()) return;
    found->second.filled = true;
    found->second.work = std::move(work);
  }
  _filled.notify_all();
}

void MainThreadQueue::Drop(Ticket ticket) {
  {
    const std::lock_guard lock(_mutex);
    _reserved.erase(ticket);
  }
  _filled.notify_all();
}

std::size_t MainThreadQueue::PendingCount() const {
  const std::lock_guard lock(_mutex);
  return _posted.size() + _reserved.size();
}

void MainThreadQueue::Run(const Work& work) {
  try {
    if (work) work();
  } catch (const std::exception& e) {
    Log::Error(std::string("Main-thread work failed: ") + e.what());
  } catch (...) {
    Log::Error("Main-thread work failed: unknown exception");
  }
}

void MainThreadQueue::Pump(double realTime) {
  _now = realTime;
  std::vector<Work> ready;
  {
    std::unique_lock lock(_mutex);
    ready.swap(_posted);
    // Reservations are ordered by ticket; run the due ones in due order.
    std::multimap<double, Ticket> due;
    for (const auto& [ticket, reservation] : _reserved)
      if (reservation.due <= realTime) due.emplace(reservation.due, ticket);
    for (const auto& [when, ticket] : due) {
      const bool landed = _filled.wait_for(lock, kLongestWorkerWait, [&] {
        const auto found = _reserved.find(ticket);
        return found == _reserved.end() || found->second.filled;
      });
      const auto found = _reserved.find(ticket);
      if (found == _reserved.end()) continue;  // dropped by its worker
      if (!landed) {
        Log::Warning("A worker is late with its result; the game goes on and takes it later");
        continue;
      }
      ready.push_back(std::move(found->second.work));
      _reserved.erase(found);
    }
  }
  for (const Work& work : ready) Run(work);
}

}  // namespace engine
