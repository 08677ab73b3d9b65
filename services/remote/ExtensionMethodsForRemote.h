#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "services/RemoteManager.h"

namespace Managers {

// Reads a remote value's text as JSON into one of the typed remote values. Members are matched by
// their names as spelled, a member an object leaves out reads as 0, and other members are
// ignored. The text comes from outside the game: anything that is not the expected shape (a
// wrong type, a number that is not a whole 32-bit one, a null inside a list) is an error, never
// a partly read value.
struct ExtensionMethodsForRemote {
  template <typename T>
  [[nodiscard]] static engine::Result<T> JsonValueN(const sdk::RemoteValue& value);
};

// The JSON literal null reads as an absent list.
template <>
engine::Result<std::optional<std::vector<RemoteManager::LevelConfig>>> ExtensionMethodsForRemote::JsonValueN(
    const sdk::RemoteValue& value);
template <>
engine::Result<std::optional<std::vector<RemoteManager::PowerUpConfig>>> ExtensionMethodsForRemote::JsonValueN(
    const sdk::RemoteValue& value);
template <>
engine::Result<AdPack::Density> ExtensionMethodsForRemote::JsonValueN(const sdk::RemoteValue& value);

}  // namespace Managers
