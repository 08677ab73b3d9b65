#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Analytics {

// The analytics facade: progress and tutorial events. Each event is kept as a line of text in
// the order sent, which is what a back end receives.
class AnalyticsManager : public engine::Component {
 public:
  [[nodiscard]] static AnalyticsManager* Instance() noexcept { return _instance.Get(); }

  void StartTutorial();
  void StepTutorial(int step);
  void CompleteProgress(int levelID, int score, int extraMove);
  void FailProgress(int levelID, int score, const std::vector<std::string>& missions, int extraMove);
  // A named event with one value ("extra_move_gold_btn" with the level's id).
  void Event(const std::string& name, const std::string& value);

  // The events sent, oldest first: the newest kSentKept of them, so a long session stays flat.
  [[nodiscard]] const std::vector<std::string>& Sent() const noexcept { return _sent; }
  static constexpr std::size_t kSentKept = 1024;

 protected:
  void OnCreate() override { _instance = this; }

 private:
  void Send(std::string event);

  static inline engine::Ref<AnalyticsManager> _instance;
  std::vector<std::string> _sent;
};

}  // namespace Analytics
