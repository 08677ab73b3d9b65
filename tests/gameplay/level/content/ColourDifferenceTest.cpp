/*
 * Checks the CIEDE2000 colour difference against reference pairs and the conversion from sRGB to
 * Lab against known colours. The overload for engine colours is tested last, with two colours that
 * differ in alpha alone.
 */
#include "gameplay/level/content/ColourDifference.h"

#include <gtest/gtest.h>

namespace {

using Managers::Level::ColourDifference;
using Managers::Level::LabColour;

struct LabPair {
  LabColour first;
  LabColour second;
  double difference;
};

// Pairs from the published test data of the formula (Sharma, Wu and Dalal, 2005): among them the
// hue angles either side of 0 and of 180 degrees, and a grey against a colour.
const LabPair kPublishedPairs[] = {
    {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
    {{50, 0, 0}, {50, -1, 2}, 2.3669},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
    {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
    {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
    {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
    {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
};

// Each pair is measured in both orders, because the difference must not depend on which colour
// comes first. The tolerance of 1e-4 fits expected values written with four decimals.
TEST(ColourDifference, MatchesThePublishedPairsBothWaysRound) {
  for (const LabPair& pair : kPublishedPairs) {
    SCOPED_TRACE(testing::Message() << pair.first.L << " " << pair.first.a << " " << pair.first.b << " vs "
                                    << pair.second.L << " " << pair.second.a << " " << pair.second.b);
    EXPECT_NEAR(ColourDifference::Ciede2000(pair.first, pair.second), pair.difference, 1e-4);
    EXPECT_NEAR(ColourDifference::Ciede2000(pair.second, pair.first), pair.difference, 1e-4);
  }
}

// White and black fix the ends of the lightness scale, 100 and 0, and white must have no tint.
// Pure red exercises both colour axes at once.
TEST(ColourDifference, SrgbToLab) {
  const LabColour white = ColourDifference::ToLab({1, 1, 1, 1});
  EXPECT_NEAR(white.L, 100, 1e-3);
  EXPECT_NEAR(white.a, 0, 1e-3);
  EXPECT_NEAR(white.b, 0, 1e-3);
  const LabColour black = ColourDifference::ToLab({0, 0, 0, 1});
  EXPECT_NEAR(black.L, 0, 1e-9);
  const LabColour red = ColourDifference::ToLab({1, 0, 0, 1});
  EXPECT_NEAR(red.L, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.01);
  EXPECT_NEAR(red.b, 67.20, 0.01);
  EXPECT_EQ(ColourDifference::Ciede2000(engine::Color{0.3f, 0.6f, 0.9f, 1}, engine::Color{0.3f, 0.6f, 0.9f, 0.2f}), 0)
      << "alpha is no part of the look";
}

}  // namespace
