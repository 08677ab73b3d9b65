/*
 * Measures how far apart two colours look. `ToLab` takes an sRGB colour through linear light and
 * XYZ to Lab, and `Ciede2000` compares two such Lab values, so colours must be converted before
 * they are compared. Both are pure calculations with no shared state. Hues are in degrees
 * throughout and become radians only inside the sine and cosine calls.
 */
#include "gameplay/level/content/ColourDifference.h"

#include <cmath>

namespace Managers::Level {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180; }

// sRGB's transfer curve undone.
double Linear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The cube root is too steep near 0, so a straight line replaces it there. The two pieces meet at
// t = (6/29)^3, about 0.00886, where both give 6/29.
double LabCurve(double t) {
  constexpr double delta = 6.0 / 29.0;
  return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double a, double b) {
  if (a == 0 && b == 0) return 0;
  const double degrees = std::atan2(b, a) * 180 / kPi;
  return degrees < 0 ? degrees + 360 : degrees;
}

double Pow7(double x) { return x * x * x * x * x * x * x; }

}  // namespace

// Components are expected in 0 to 1. White (1, 1, 1) gives x, y and z of 1, hence L = 100 with a
// and b at 0, up to rounding.
LabColour ColourDifference::ToLab(const engine::Color& colour) noexcept {
  const double r = Linear(colour.r);
  const double g = Linear(colour.g);
  const double b = Linear(colour.b);
  // Linear sRGB to XYZ, then relative to the D65 white.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = LabCurve(x);
  const double fy = LabCurve(y);
  const double fz = LabCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// After Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula: implementation notes"
// (2005), with unit weights.
double ColourDifference::Ciede2000(const LabColour& first, const LabColour& second) noexcept {
  const double chroma1 = std::hypot(first.a, first.b);
  const double chroma2 = std::hypot(second.a, second.b);
  const double meanChroma = (chroma1 + chroma2) / 2;
  // Stretches the a axis for dull colours: g is 0.5 at zero chroma, about 0.15 at chroma 25, and
  // nears 0 for vivid colours.
  const double g = 0.5 * (1 - std::sqrt(Pow7(meanChroma) / (Pow7(meanChroma) + Pow7(25))));
  const double a1 = (1 + g) * first.a;
  const double a2 = (1 + g) * second.a;
  const double c1 = std::hypot(a1, first.b);
  const double c2 = std::hypot(a2, second.b);
  const double h1 = Hue(a1, first.b);
  const double h2 = Hue(a2, second.b);

  const double deltaL = second.L - first.L;
  const double deltaC = c2 - c1;
  double deltaHue = 0;
  // A grey has no hue, so the hue difference stays 0 if either colour is grey.
  if (c1 * c2 != 0) {
    deltaHue = h2 - h1;
    // Takes the short way round the circle: from 350 to 10 is -340, which becomes 20.
    if (deltaHue > 180) deltaHue -= 360;
    else if (deltaHue < -180) deltaHue += 360;
  }
  const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(deltaHue / 2));

  const double meanL = (first.L + second.L) / 2;
  const double meanC = (c1 + c2) / 2;
  // With a grey on one side, its hue counts as 0 and the plain sum is the other colour's hue, so
  // it must not be halved.
  double meanHue = h1 + h2;
  if (c1 * c2 != 0) {
    // Averages across the 0/360 seam: 350 and 10 give (360 - 360) / 2 = 0, not 180.
    if (std::abs(h1 - h2) <= 180) meanHue = (h1 + h2) / 2;
    else if (h1 + h2 < 360) meanHue = (h1 + h2 + 360) / 2;
    else meanHue = (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(meanHue - 30)) + 0.24 * std::cos(Radians(2 * meanHue)) +
                   0.32 * std::cos(Radians(3 * meanHue + 6)) - 0.20 * std::cos(Radians(4 * meanHue - 63));
  // Peaks at a mean hue of 275, among the blues, and fades quickly to either side; elsewhere the
  // cross term in the result is close to 0.
  const double rotation = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
  const double rc = 2 * std::sqrt(Pow7(meanC) / (Pow7(meanC) + Pow7(25)));
  const double lOffset = (meanL - 50) * (meanL - 50);
  const double sl = 1 + 0.015 * lOffset / std::sqrt(20 + lOffset);
  const double sc = 1 + 0.045 * meanC;
  const double sh = 1 + 0.015 * meanC * t;
  const double rt = -std::sin(Radians(2 * rotation)) * rc;
  const double l = deltaL / sl;
  const double c = deltaC / sc;
  const double h = deltaH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace Managers::Level
