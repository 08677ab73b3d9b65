#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lives/HeartTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Managers::Data {

class UserSave;

// The lives: at most 5, one back for every 10 minutes of wall-clock time while below 5, also
// while the game is closed, because the start of the running period is saved. The count itself
// is the save record's HeartCount; the period start its NextHeartTimeInfo.
class MyHeartManager : public engine::Component {
 public:
  static constexpr int MAXHeart = 5;

  // The lives manager of the game scene; no duplicate handling, not kept across loads.
  [[nodiscard]] static MyHeartManager* Instance() noexcept { return _instance.Get(); }

  // SEAM for the screens: the stage screen's lives text. Raised with the new count as plain
  // decimal text; the screen switcher subscribes its writer when it exists. While nothing
  // listens (no screen switcher yet), the writes are skipped.
  static inline engine::StaticHook<std::string_view> StageHeartText;

  [[nodiscard]] int CurrentHeart() const;
  // Stores the count limited to [0, 5], in memory only, and refreshes the lives text.
  void SetCurrentHeart(int value);
  [[nodiscard]] bool IsMax() const { return CurrentHeart() > 4; }
  [[nodiscard]] bool HasHeart() const { return CurrentHeart() > 0; }
  [[nodiscard]] int HeartFillMinute() const noexcept { return _fillMinutes; }
  // The refill period.
  [[nodiscard]] TimeSpan PerTime() const noexcept { return std::chrono::minutes(_fillMinutes); }

  // Takes one life. From a full count the period starts now and is saved at once; every spend
  // starts another refill loop.
  void SpendHeart();
  // Purchases and ad rewards: the count rises by `amount` up to 5; the timer is left alone.
  void IncreaseHeartAmount(int amount);
  // Puts the period start into the record and writes the save file.
  void Save();
  // The countdown "mm:ss" to the next life, kept within 00:00 to 10:00.
  [[nodiscard]] std::string GetRestoreHeartTimeString() const;
  // One refill step: grants the whole periods elapsed, moves the start by them and saves.
  void TimeCheck();
  // The refill loop: one step per second of real time while the count is below 5.
  engine::Routine RestoreHeart();
  // The two-digit form of one countdown number.
  [[nodiscard]] static std::string ConvertTimeDisplay(int value);
  // Developer aid: the next life comes 10 seconds from now. The file is not written.
  void TestForAfterTenSecondsFromNow();

  [[nodiscard]] const HeartTimer& Timer() const { return _timer.value(); }

  // The countdown text the last loop step made.
  std::string time;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  [[nodiscard]] static UserSave& Record();
  void ShowHeartText() const;

  static inline engine::Ref<MyHeartManager> _instance;

  std::optional<HeartTimer> _timer;  // on the world's wall clock, from OnCreate
  const engine::WaitAwaiter _realOneSecond = engine::WaitRealSeconds(1);
  const int _fillMinutes = 10;
};

}  // namespace Managers::Data
