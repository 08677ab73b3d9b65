/*
 * Checks how a round's fixed arrangement is sorted into couples and special chairs. The catalogue
 * supplies each template's member type, the arrangement supplies the couple id for each chair, and
 * FindRoundCouples combines the two without changing either in this test.
 */
#include <gtest/gtest.h>

#include "gameplay/editor/RoundCouples.h"

namespace {

using namespace Managers::Level;

TEST(RoundCouples, ListsCouplesInChairOrderAndSetsSpecialsApart) {
  Catalogue catalogue;
  catalogue.memberTemplates["red"] = {Person::MemberType::Default, Person::MemberColor::Red, 1.0f, false, {}};
  catalogue.memberTemplates["blue"] = {Person::MemberType::Default, Person::MemberColor::Blue, 1.0f, false, {}};
  catalogue.memberTemplates["box"] = {Person::MemberType::Box, Person::MemberColor::Colorless, 1.0f, false, {}};
  RoundData round;
  // The last value is the couple id, with -1 for a chair that belongs to none. The position in the
  // list is the chair index.
  round.arrangement = {{"blue", Person::MemberStat::Default, 1}, {"red", Person::MemberStat::Default, 0},
                       {"", Person::MemberStat::Default, -1},    {"box", Person::MemberStat::Default, -1},
                       {"red", Person::MemberStat::Default, 0},  {"blue", Person::MemberStat::Default, 1},
                       {"blue", Person::MemberStat::Default, 1}};
  const RoundCouples couples = FindRoundCouples(round, catalogue);
  ASSERT_EQ(couples.couples.size(), 2u);
  // Couples are ordered by their first chair and not by id: blue, with id 1, comes first because
  // it holds chair 0.
  EXPECT_EQ(couples.couples[0].id, 1);
  EXPECT_EQ(couples.couples[0].chairs, (std::vector<int>{0, 5, 6}));
  // Three blue members cannot all be paired, and the odd count flags this.
  EXPECT_TRUE(couples.couples[0].OddMemberCount());
  EXPECT_EQ(couples.couples[1].chairs, (std::vector<int>{1, 4}));
  EXPECT_FALSE(couples.couples[1].OddMemberCount());
  // The box on chair 3 is listed, while the empty chair 2 appears in neither list.
  EXPECT_EQ(couples.specialChairs, std::vector<int>{3});

  round.randomizeStartingPositions = true;
  EXPECT_TRUE(FindRoundCouples(round, catalogue).couples.empty()) << "random boards are drawn at the round start";
}

}  // namespace
