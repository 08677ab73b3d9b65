#include "services/AnalyticsManager.h"

namespace Analytics {

void AnalyticsManager::Send(std::string event) {
  // Dropping the older half at once keeps each send cheap.
  if (_sent.size() >= kSentKept) _sent.erase(_sent.begin(), _sent.begin() + kSentKept / 2);
  _sent.push_back(std::move(event));
}

void AnalyticsManager::StartTutorial() { Send("tutorial_begin"); }

void AnalyticsManager::StepTutorial(int step) { Send("tutorial_step " + std::to_string(step)); }

void AnalyticsManager::CompleteProgress(int levelID, int score, int extraMove) {
  Send("progress_completion completed_lvl_" + std::to_string(levelID) + " score " + std::to_string(score) +
       " extra_move " + std::to_string(extraMove));
}

void AnalyticsManager::FailProgress(int levelID, int score, const std::vector<std::string>& missions, int extraMove) {
  std::string line = "progress_fail failed_lvl_" + std::to_string(levelID) + " score " + std::to_string(score) +
                     " extra_move " + std::to_string(extraMove);
  for (const std::string& mission : missions) line += " " + mission;
  Send(std::move(line));
}

void AnalyticsManager::Event(const std::string& name, const std::string& value) { _sent.push_back(name + " " + value); }

}  // namespace Analytics
