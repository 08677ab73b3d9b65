// The save's one-pass codec against the general object-graph codec: the same bytes out, the same
// record in, and never a different answer on bytes that are not quite a save.
#include "core/save/UserSaveShape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/save/UserSaveFormat.h"
#include "tests/core/save/SaveFixtures.h"

namespace {

using namespace Managers::Data;

// Keeps a save together with the encoding choices that affect its bytes but are no part of the
// record.
struct Drawn {
  UserSave save;
  UserSaveEncoding encoding;
};

// Advances the caller's generator, so what comes out depends on the seed and on everything drawn
// before.
Drawn DrawSave(std::mt19937& random) {
  // The generator yields 32 bits, so the cast covers the whole int range, negative numbers
  // included.
  const auto number = [&] { return static_cast<int>(random()); };
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  UserLevelData levels{number(), {}};
  // One draw in four allows up to 299 stages, the rest at most 19.
  const int stages = pick(4) == 0 ? pick(300) : pick(20);
  for (int i = 0; i < stages; ++i) levels.StageData.push_back({number(), number(), pick(2) == 1, pick(2) == 1});
  UserSave save(number(), levels, UserPowerUpData{number(), number(), number()}, number());
  save.SetGoldAmount(number());
  // The 200-character text needs a two-byte length prefix, as one byte reaches only 127; others
  // hold characters that take several bytes in UTF-8.
  const std::string texts[] = {"05/03/2025 14:07:09", "", "ÇİFTLER", std::string(200, 'x'), "a\xC3\xA9z"};
  if (pick(3) != 0) save.SetNextHeartTimeInfo(texts[pick(5)]);
  UserSaveEncoding encoding;
  if (pick(2) == 0) encoding.libraryName = "Other, Version=1.2.3.4";
  // A third of the draws leave no spare slots, two ninths leave 300 to 70299, and the rest 0 to
  // 11. Spare slots are written as nulls, and the format has different records for a single null,
  // for up to 255 and for more.
  const int spare = pick(3) == 0 ? 0 : pick(3) == 0 ? 300 + pick(70000) : pick(12);
  // Adding to the stage count keeps the capacity from falling below it.
  if (pick(2) == 0) encoding.listCapacity = stages + spare;
  return {save, encoding};
}

TEST(UserSaveShape, WritesAndReadsWhatTheGraphCodecDoes) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const Drawn drawn = DrawSave(random);
    const auto general = EncodeUserSaveThroughGraph(drawn.save, drawn.encoding);
    ASSERT_TRUE(general) << general.GetError().message;
    // The one-pass encoder needs a definite capacity, so the default for an unset one is worked
    // out here.
    const auto capacity =
        drawn.encoding.listCapacity.value_or(ListCapacityAfterAppends(drawn.save.UserLevelData().StageData.size()));
    const auto shaped = EncodeSaveShape(drawn.save, drawn.encoding.libraryName, capacity);
    ASSERT_TRUE(shaped);
    ASSERT_EQ(*shaped, *general);
    const auto read = DecodeSaveShape(*general);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, drawn.save);
  }
}

TEST(UserSaveShape, ReadsTheFixtures) {
  for (const char* file : {"fresh-3-stages.qz", "played-5-stages.qz", "short-2-stages.qz"}) {
    SCOPED_TRACE(file);
    const auto bytes = testing_support::ReadSaveFixture(file);
    const auto general = DecodeUserSaveThroughGraph(bytes);
    ASSERT_TRUE(general) << general.GetError().message;
    const auto shaped = DecodeSaveShape(bytes);
    // An empty result would mean the file was left to the general reader, which is not acceptable
    // for a genuine save.
    ASSERT_TRUE(shaped);
    EXPECT_EQ(*shaped, *general);
  }
}

// Every byte of a save changed in turn: what the one-pass reader accepts, the general reader
// reads to the same record; everything else it leaves to the general reader.
TEST(UserSaveShape, NeverDisagreesWithTheGeneralReader) {
  std::mt19937 random(7);
  for (int sample = 0; sample < 6; ++sample) {
    const Drawn drawn = DrawSave(random);
    const auto bytes = EncodeUserSave(drawn.save, drawn.encoding);
    ASSERT_TRUE(bytes);
    for (std::size_t at = 0; at < bytes->size(); ++at) {
      // The masks flip the lowest bit, the highest bit and all bits, so 0x03 becomes 0x02, 0x83
      // and 0xFC. None is zero, so the byte always changes.
      for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
        std::vector<std::uint8_t> changed = *bytes;
        changed[at] ^= flip;
        const auto shaped = DecodeSaveShape(changed);
        // Declining is allowed; only an accepted stream has to match.
        if (!shaped) continue;
        const auto general = DecodeUserSaveThroughGraph(changed);
        ASSERT_TRUE(general) << "byte " << at << " ^ " << int{flip} << ": " << general.GetError().message;
        EXPECT_EQ(*shaped, *general) << "byte " << at;
      }
    }
    std::vector<std::uint8_t> longer = *bytes;
    longer.push_back(0);
    EXPECT_FALSE(DecodeSaveShape(longer)) << "bytes after the end go to the general reader";
    for (std::size_t cut = 0; cut < bytes->size(); ++cut)
      EXPECT_FALSE(DecodeSaveShape(std::span(bytes->data(), cut))) << "cut at " << cut;
  }
}

}  // namespace
