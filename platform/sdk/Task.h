#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/MainThreadQueue.h"

namespace sdk {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

// The outcome of an asynchronous SDK call, which may end on any thread. A copy shares the state
// of the original. Continuations always run on the main thread, at a pump after the task ended,
// never inside the call that ended it.
class Task {
 public:
  // An empty task has no source and never ends.
  Task() = default;

  [[nodiscard]] TaskStatus Status() const;
  // Ended in any way.
  [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Running; }
  [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // "Task (Faulted: reason)", for log lines.
  [[nodiscard]] std::string ToString() const;

  void ContinueOnMainThread(std::function<void(Task)> continuation) const;

 private:
  friend class TaskSource;
  struct State;
  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}
  std::shared_ptr<State> _state;
};

// The side of a task that ends it. Ending twice does nothing the second time.
class TaskSource {
 public:
  explicit TaskSource(std::shared_ptr<engine::MainThreadQueue> mainThread);

  [[nodiscard]] Task GetTask() const { return Task(_state); }
  bool SetResult() { return End(TaskStatus::RanToCompletion, {}); }
  bool SetFaulted(std::string reason) { return End(TaskStatus::Faulted, std::move(reason)); }
  bool SetCanceled() { return End(TaskStatus::Canceled, "canceled"); }

 private:
  bool End(TaskStatus status, std::string reason);
  std::shared_ptr<Task::State> _state;
};

}  // namespace sdk
