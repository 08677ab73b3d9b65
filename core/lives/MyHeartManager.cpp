#include "core/lives/MyHeartManager.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/lives/HeartTimeText.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "core/save/DataManager.h"
#include "platform/engine/World.h"

namespace Managers::Data {

UserSave& MyHeartManager::Record() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr || !data->UserData()) throw std::logic_error("the lives need the save record");
  return *data->UserData();
}

void MyHeartManager::OnCreate() {
  _instance = this;
  _timer.emplace(GetWorld().Wall());
}

// Runs once every component of the scene exists, before the first frame.
void MyHeartManager::OnStart() {
  _timer->Load(Record().NextHeartTimeInfo());
  if (PlayerPrefSetting::QuitWhilePlaying()) {
    // The last run ended inside a level: that level is charged now.
    PlayerPrefSetting::SetQuitWhilePlaying(false);
    SpendHeart();
  }
  StartRoutine(RestoreHeart());
  ShowHeartText();
}

int MyHeartManager::CurrentHeart() const { return Record().HeartCount(); }

void MyHeartManager::SetCurrentHeart(int value) {
  Record().SetHeartCount(std::clamp(value, 0, MAXHeart));
  ShowHeartText();
}

void MyHeartManager::ShowHeartText() const {
  if (StageHeartText.Empty()) return;
  StageHeartText.Raise(std::to_string(CurrentHeart()));
}

void MyHeartManager::SpendHeart() {
  SetCurrentHeart(CurrentHeart() - 1);
  if (CurrentHeart() == MAXHeart - 1) {
    // It was full: the first missing life starts its period now.
    _timer->MyReset();
    Save();
  }
  StartRoutine(RestoreHeart());
}

void MyHeartManager::IncreaseHeartAmount(int amount) {
  if (CurrentHeart() > MAXHeart - 1) {
    SetCurrentHeart(MAXHeart);
    return;
  }
  // Summed wide, so a huge amount cannot overflow before the setter limits it.
  const long long raised = static_cast<long long>(CurrentHeart()) + amount;
  SetCurrentHeart(static_cast<int>(std::min<long long>(raised, MAXHeart)));
}

void MyHeartManager::Save() {
  Record().SetNextHeartTimeInfo(_timer->GetSaveData());
  static_cast<void>(DataManager::Instance()->Save());
}

std::string MyHeartManager::ConvertTimeDisplay(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string MyHeartManager::GetRestoreHeartTimeString() const {
  using namespace std::chrono;
  // Outside one period (a start in the future, or a step that has not granted yet) the raw
  // remainder would print signs or lose its hours; the countdown stays between 00:00 and 10:00.
  const TimeSpan remain = std::clamp(_timer->GetClosestEventRemain(PerTime()), TimeSpan::zero(), PerTime());
  const auto wholeSeconds = duration_cast<seconds>(remain).count();
  return ConvertTimeDisplay(static_cast<int>(wholeSeconds / 60)) + ":" +
         ConvertTimeDisplay(static_cast<int>(wholeSeconds % 60));
}

void MyHeartManager::TimeCheck() {
  if (CurrentHeart() > MAXHeart - 1) return;
  const int earned = _timer->GetEarnAmount(PerTime());
  if (earned <= 0) return;
  IncreaseHeartAmount(earned);
  _timer->MyReset(PerTime());
  Save();
}

// Several loops may run at once (every spend starts one); each step grants only the whole periods
// since the stored start and then moves the start, so they cannot grant a period twice.
engine::Routine MyHeartManager::RestoreHeart() {
  do {
    TimeCheck();
    ShowHeartText();
    time = GetRestoreHeartTimeString();
    co_await _realOneSecond;  // real time: it runs on while an ad holds game time at 0
  } while (CurrentHeart() <= MAXHeart - 1);
}

void MyHeartManager::TestForAfterTenSecondsFromNow() {
  using namespace std::chrono;
  const engine::LocalTime start = GetWorld().Wall().Now() - minutes(9) - seconds(50);
  Record().SetNextHeartTimeInfo(FormatHeartTime(start));
  _timer->Load(Record().NextHeartTimeInfo());
}

}  // namespace Managers::Data
