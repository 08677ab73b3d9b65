#include "services/AnalyticsManager.h"

namespace Analytics {

void AnalyticsManager::StartTutorial() { _sent.push_back("tutorial_begin"); }

void AnalyticsManager::StepTutorial(int step) { _sent.push_back("tutorial_step " + std::to_string(step)); }

void AnalyticsManager::CompleteProgress(int levelID, int score, int extraMove) {
  _sent.push_back("progress_completion completed_lvl_" + std::to_string(levelID) + " score " + std::to_string(score) +
                  " extra_move " + std::to_string(extraMove));
}

void AnalyticsManager::FailProgress(int levelID, int score, const std::vector<std::string>& missions, int extraMove) {
  std::string line = "progress_fail failed_lvl_" + std::to_string(levelID) + " score " + std::to_string(score) +
                     " extra_move " + std::to_string(extraMove);
  for (const std::string& mission : missions) line += " " + mission;
  _sent.push_back(std::move(line));
}

void AnalyticsManager::Event(const std::string& name, const std::string& value) { _sent.push_back(name + " " + value); }

}  // namespace Analytics
