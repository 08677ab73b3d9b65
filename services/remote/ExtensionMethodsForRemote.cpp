/*
 * Turns remote-configuration text into typed lists and pacing values with nlohmann::json. Parse
 * makes the document, Member reads one number with type and range checks, and ReadList applies a
 * per-entry reader across an array; the JsonValueN specialisations supply the member names. The
 * first failure met is handed up as an engine::Error, and no partial result is returned.
 */
#include "services/remote/ExtensionMethodsForRemote.h"

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace Managers {
namespace {

using nlohmann::json;

engine::Result<json> Parse(const sdk::RemoteValue& value) {
  // With exceptions turned off, malformed text yields a discarded value, tested next.
  json document = json::parse(value.text, nullptr, false);
  if (document.is_discarded()) return engine::Error{"not JSON"};
  return document;
}

// A member read into a 32-bit whole number; a member left out reads as 0.
engine::Result<int> Member(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) return 0;
  // Both 3.0 and "3" are refused, and so is an explicit null; only an absent member gives 0.
  if (!found->is_number_integer()) return engine::Error{std::string(name) + " is not a whole number"};
  // The parser stores non-negative whole numbers as unsigned. Read as signed, a huge one could
  // wrap: 18446744073709551615 would become -1 and pass the range test.
  if (found->is_number_unsigned()) {
    const auto number = found->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return engine::Error{std::string(name) + " is out of range"};
    return static_cast<int>(number);
  }
  const auto number = found->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return engine::Error{std::string(name) + " is out of range"};
  return static_cast<int>(number);
}

template <typename T, typename ReadOne>
engine::Result<std::optional<std::vector<T>>> ReadList(const sdk::RemoteValue& value, ReadOne readOne) {
  auto document = Parse(value);
  if (!document) return document.GetError();
  // A JSON null succeeds with an empty optional, while [] succeeds with an empty vector, so a
  // caller can tell them apart.
  if (document->is_null()) return std::optional<std::vector<T>>{};
  if (!document->is_array()) return engine::Error{"not a list"};
  std::vector<T> list;
  for (const json& entry : *document) {
    if (!entry.is_object()) return engine::Error{"an entry is not an object"};
    auto read = readOne(entry);
    // One bad entry rejects the whole list, including the entries already read.
    if (!read) return read.GetError();
    list.push_back(*read);
  }
  return std::optional<std::vector<T>>(std::move(list));
}

}  // namespace

template <>
engine::Result<std::optional<std::vector<RemoteManager::LevelConfig>>> ExtensionMethodsForRemote::JsonValueN(
    const sdk::RemoteValue& value) {
  return ReadList<RemoteManager::LevelConfig>(value,
                                              [](const json& entry) -> engine::Result<RemoteManager::LevelConfig> {
                                                auto id = Member(entry, "ID");
                                                auto moves = Member(entry, "MoveCount");
                                                auto gold = Member(entry, "GoldAmount");
                                                // Tested in the order read, so the first bad member
                                                // supplies the error. An entry
                                                // {"ID":4,"MoveCount":20} passes and gives 4, 20 and
                                                // 0.
                                                for (const auto* read : {&id, &moves, &gold})
                                                  if (!*read) return read->GetError();
                                                return RemoteManager::LevelConfig{*id, *moves, *gold};
                                              });
}

template <>
engine::Result<std::optional<std::vector<RemoteManager::PowerUpConfig>>> ExtensionMethodsForRemote::JsonValueN(
    const sdk::RemoteValue& value) {
  return ReadList<RemoteManager::PowerUpConfig>(
      value, [](const json& entry) -> engine::Result<RemoteManager::PowerUpConfig> {
        // A Type left out reads as 0 and so becomes the PowerUpType of value 0.
        auto type = Member(entry, "Type");
        auto amount = Member(entry, "Amount");
        for (const auto* read : {&type, &amount})
          if (!*read) return read->GetError();
        return RemoteManager::PowerUpConfig{static_cast<PowerUp::PowerUpType>(*type), *amount};
      });
}

template <>
engine::Result<AdPack::Density> ExtensionMethodsForRemote::JsonValueN(const sdk::RemoteValue& value) {
  auto document = Parse(value);
  if (!document) return document.GetError();
  // Unlike in the lists, a JSON null is an error here.
  if (!document->is_object()) return engine::Error{"not an object"};
  auto minutes = Member(*document, "minutes");
  auto count = Member(*document, "count");
  auto firstBlockMinutes = Member(*document, "firstBlockMinutes");
  for (const auto* read : {&minutes, &count, &firstBlockMinutes})
    if (!*read) return read->GetError();
  // Members left out give 0, not the 1, 3 and 1 a fresh Density holds. {"minutes":2} gives 2, 0
  // and 0, and with a count of 0 the spacing check in InterstitialAd::Show never refuses.
  return AdPack::Density{*minutes, *count, *firstBlockMinutes};
}

}  // namespace Managers
