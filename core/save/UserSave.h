#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/save/UserLevelData.h"
#include "core/save/UserPowerUpData.h"

namespace Managers::Data {

// The root record of the save file. Its values are properties; the object members keep the
// record's own names, so the types are spelled in full inside the class.
class UserSave {
 public:
  UserSave(int version, Managers::Data::UserLevelData userLevelData, Managers::Data::UserPowerUpData userPowerUpData,
           int heartCount)
      : _version(version),
        _userLevelData(std::move(userLevelData)),
        _userPowerUpData(std::move(userPowerUpData)),
        _heartCount(heartCount) {}

  // The data version of the build that last stamped the save.
  [[nodiscard]] int Version() const { return _version; }
  void SetVersion(int version) { _version = version; }

  [[nodiscard]] Managers::Data::UserLevelData& UserLevelData() { return _userLevelData; }
  [[nodiscard]] const Managers::Data::UserLevelData& UserLevelData() const { return _userLevelData; }
  void SetUserLevelData(Managers::Data::UserLevelData data) { _userLevelData = std::move(data); }

  [[nodiscard]] Managers::Data::UserPowerUpData& UserPowerUpData() { return _userPowerUpData; }
  [[nodiscard]] const Managers::Data::UserPowerUpData& UserPowerUpData() const { return _userPowerUpData; }
  void SetUserPowerUpData(Managers::Data::UserPowerUpData data) { _userPowerUpData = std::move(data); }

  // Lives, 0 to 5.
  [[nodiscard]] int HeartCount() const { return _heartCount; }
  void SetHeartCount(int count) { _heartCount = count; }

  [[nodiscard]] int GoldAmount() const { return _goldAmount; }
  void SetGoldAmount(int amount) { _goldAmount = amount; }

  // Start of the current life-refill period as "dd/MM/yyyy HH:mm:ss"; missing in a new save.
  [[nodiscard]] const std::optional<std::string>& NextHeartTimeInfo() const { return _nextHeartTimeInfo; }
  void SetNextHeartTimeInfo(std::optional<std::string> text) { _nextHeartTimeInfo = std::move(text); }

  bool operator==(const UserSave&) const = default;

 private:
  int _version;
  Managers::Data::UserLevelData _userLevelData;
  Managers::Data::UserPowerUpData _userPowerUpData;
  int _heartCount;
  int _goldAmount = 0;
  std::optional<std::string> _nextHeartTimeInfo;
};

}  // namespace Managers::Data
