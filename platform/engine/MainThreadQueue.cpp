#include "platform/engine/MainThreadQueue.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

void MainThreadQueue::Post(Work work) {
  const std::lock_guard lock(_mutex);
  _posted.push_back(std::move(work));
}

MainThreadQueue::Ticket MainThreadQueue::Reserve(double dueRealTime) {
  const std::lock_guard lock(_mutex);
  const Ticket ticket = _nextTicket++;
  _reserved[ticket].due = dueRealTime;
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
    // A worker that reads a small file is done long before the longest wait; past it the game
    // goes on rather than freeze, and takes the result whenever it comes.
    for (const auto& entry : due) {
      const Ticket ticket = entry.second;  // a named copy: a lambda below takes it
      const auto before = _reserved.find(ticket);
      if (before == _reserved.end()) continue;
      const bool landed = before->second.late ? before->second.filled : _filled.wait_for(lock, _longestWait, [&] {
        const auto waited = _reserved.find(ticket);
        return waited == _reserved.end() || waited->second.filled;
      });
      const auto found = _reserved.find(ticket);
      if (found == _reserved.end()) continue;  // dropped by its worker
      if (!landed) {
        if (!found->second.late) Log::Warning("A worker is late with its result; the game goes on and takes it later");
        found->second.late = true;
        continue;
      }
      ready.push_back(std::move(found->second.work));
      _reserved.erase(found);
    }
  }
  for (const Work& work : ready) Run(work);
}

}  // namespace engine
