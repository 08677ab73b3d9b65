/*
 * Keeps the outcome of an asynchronous call in one state shared by its source and each task copy,
 * guarded by a mutex. A continuation added while the task runs waits in that state until End takes
 * the list and posts it to the main-thread queue; one added later is posted at once. Posting
 * happens after the mutex is released.
 */
#include "platform/sdk/Task.h"

#include <mutex>
#include <vector>

namespace sdk {

struct Task::State {
  // Weak, so a task doesn't keep the queue alive; once the queue is gone, continuations are
  // dropped without a call.
  std::weak_ptr<engine::MainThreadQueue> mainThread;
  mutable std::mutex mutex;
  TaskStatus status = TaskStatus::Running;
  std::string reason;
  std::vector<std::function<void(Task)>> continuations;
};

namespace {

const char* StatusName(TaskStatus status) {
  switch (status) {
    case TaskStatus::Running:
      return "Running";
    case TaskStatus::RanToCompletion:
      return "RanToCompletion";
    case TaskStatus::Faulted:
      return "Faulted";
    case TaskStatus::Canceled:
      return "Canceled";
  }
  return "Unknown";
}

}  // namespace

TaskStatus Task::Status() const {
  if (!_state) return TaskStatus::Running;
  const std::lock_guard lock(_state->mutex);
  return _state->status;
}

// The reason follows the status name only when there is one: SetCanceled gives "Task (Canceled:
// canceled)".
std::string Task::ToString() const {
  if (!_state) return "Task (empty)";
  const std::lock_guard lock(_state->mutex);
  std::string text = std::string("Task (") + StatusName(_state->status);
  if (!_state->reason.empty()) text += ": " + _state->reason;
  return text + ")";
}

void Task::ContinueOnMainThread(std::function<void(Task)> continuation) const {
  if (!_state || !continuation) return;
  std::unique_lock lock(_state->mutex);
  // Checked and stored under one lock, or End could empty the list in between and this
  // continuation would never run.
  if (_state->status == TaskStatus::Running) {
    _state->continuations.push_back(std::move(continuation));
    return;
  }
  lock.unlock();
  if (auto queue = _state->mainThread.lock()) queue->Post([continuation, task = *this] { continuation(task); });
}

TaskSource::TaskSource(std::shared_ptr<engine::MainThreadQueue> mainThread) : _state(std::make_shared<Task::State>()) {
  _state->mainThread = std::move(mainThread);
}

bool TaskSource::End(TaskStatus status, std::string reason) {
  std::vector<std::function<void(Task)>> continuations;
  {
    const std::lock_guard lock(_state->mutex);
    // The first ending wins; a later one returns false and leaves status and reason alone.
    if (_state->status != TaskStatus::Running) return false;
    _state->status = status;
    _state->reason = std::move(reason);
    continuations.swap(_state->continuations);
  }
  if (auto queue = _state->mainThread.lock())
    for (auto& continuation : continuations)
      queue->Post([continuation = std::move(continuation), task = GetTask()] { continuation(task); });
  return true;
}

}  // namespace sdk
