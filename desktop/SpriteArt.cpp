/*
 * Draws each named picture out of ImGui shapes. DrawSprite hands the name to DrawPicture, which
 * turns unknown names away, fits a centred square into the frame and calls the function for that
 * picture; a stadium takes the whole frame instead. Goal icons lay down a Silhouette first, rim
 * and fill, and then paint details over it. The order of calls is the only depth there is, so
 * later shapes cover earlier ones. Rotation comes last and moves just the vertices that the
 * picture added to the draw list.
 */
#include "desktop/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "desktop/ImColor.h"
#include "platform/engine/SpritePictures.h"

namespace desktop {
namespace {

using engine::Color;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1, 1, 1, 1};

// The alpha stays as it is, so details shaded from a translucent tint fade together with the
// picture.
Color Shade(const Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// The alpha is that of `from`, not a blend: mixing a half transparent tint with opaque white stays
// half transparent.
Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

// One colour times another, keeping the first's alpha: the hammer's own colours under its tint.
Color Times(const Color& color, const Color& tint) {
  // The alphas are multiplied as well. The hammer's own colours have alpha 1, so its parts end up
  // with the tint's alpha.
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// How bright a colour looks (its relative luminance, 0 to 1).
float Luminance(const Color& color) {
  // The weights below apply to linear light, so the sRGB curve is undone first: a channel of 0.5
  // counts as only about 0.21.
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// A rim darker than a light picture and lighter than a dark one, so every icon stands out from
// the black monitor and from a white card alike. Below this luminance a fill stands out from the
// black by less than 3 to 1.
constexpr float kDarkFill = 0.16f;
// White, with luminance 1, gets a grey rim of 0.42; black is moved three quarters of the way to
// white and gets a rim of 0.75. The rim keeps the fill's alpha in both cases.
Color RimFor(const Color& fill) {
  if (Luminance(fill) < kDarkFill) return Mix(fill, kWhite, 0.75f);
  return Shade(fill, 0.42f);
}

// A square picture's own coordinates: u and v from -0.5 to 0.5 across it, v growing downwards.
struct Square {
  ImVec2 centre;
  float size = 0;
  // With a size of 100 centred on (50, 50), at(0.2, -0.1) is the pixel (70, 40).
  [[nodiscard]] ImVec2 operator()(float u, float v) const { return {centre.x + u * size, centre.y + v * size}; }
  [[nodiscard]] float Length(float k) const { return k * size; }
  // The floor of 1.5 pixels takes over below a size of about 33 pixels, where a proportional rim
  // would become too thin to see.
  [[nodiscard]] float Rim() const { return std::max(size * 0.045f, 1.5f); }
};

// Points along an ellipse or an arc of it, with `degrees` turning the whole shape and `from` and
// `to` in radians. As y grows downwards, angles from 0 to pi trace the lower half and a positive
// turn is clockwise as seen.
std::vector<ImVec2> EllipsePoints(ImVec2 centre, float rx, float ry, float degrees = 0, float from = 0,
                                  float to = 2 * kPi, int segments = 28) {
  const float turn = degrees * kPi / 180;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  // A full turn leaves out the last point, which would repeat the first and give the polygon an
  // edge of no length. An arc needs both its ends, so 16 segments make 17 points. The small
  // tolerance absorbs float rounding in the range.
  const bool closed = to - from >= 2 * kPi - 1e-4f;
  const int count = closed ? segments : segments + 1;
  std::vector<ImVec2> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    const float x = rx * std::cos(a);
    const float y = ry * std::sin(a);
    points.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
  }
  return points;
}

// ImGui's anti-aliased fill wants the points clockwise as seen.
void Clockwise(std::vector<ImVec2>& points) {
  float twiceArea = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ImVec2& a = points[i];
    const ImVec2& b = points[(i + 1) % points.size()];
    // The shoelace sum; the modulo above closes the polygon. With y growing downwards a positive
    // sum means clockwise as seen: (0, 0), (1, 0), (1, 1) goes right, then down, and gives 1.
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (twiceArea < 0) std::reverse(points.begin(), points.end());
}

// Takes the points by value because Clockwise may reverse them, while Silhouette::Draw still needs
// its stored polygon unchanged.
void FillConvex(ImDrawList& list, std::vector<ImVec2> points, ImU32 color) {
  Clockwise(points);
  list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), color);
}

void FillEllipse(ImDrawList& list, ImVec2 centre, float rx, float ry, float degrees, ImU32 color) {
  FillConvex(list, EllipsePoints(centre, rx, ry, degrees), color);
}

// A convex polygon moved out by `width` along its edges' normals (mitred corners).
std::vector<ImVec2> Grown(std::vector<ImVec2> points, float width) {
  // The normals in `outward` point away from the shape only when the points run clockwise, so this
  // has to come first.
  Clockwise(points);
  const std::size_t n = points.size();
  std::vector<ImVec2> grown(n);
  const auto outward = [&](std::size_t from) {
    const ImVec2& a = points[from];
    const ImVec2& b = points[(from + 1) % n];
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // Two points in the same place would otherwise divide by zero.
    const float length = std::max(std::hypot(dx, dy), 1e-6f);
    return ImVec2{dy / length, -dx / length};  // going clockwise on screen, out is to the left
  };
  for (std::size_t i = 0; i < n; ++i) {
    // Corner i lies between the edge that arrives from the previous point and the edge that leaves
    // it. Adding n before the modulo keeps the unsigned index from wrapping below zero at i = 0.
    const ImVec2 before = outward((i + n - 1) % n);
    const ImVec2 after = outward(i);
    ImVec2 mid{before.x + after.x, before.y + after.y};
    const float length = std::max(std::hypot(mid.x, mid.y), 1e-6f);
    mid = {mid.x / length, mid.y / length};
    // Moving the corner by width / cosine pushes both of its edges out by exactly `width`. At a
    // square corner the cosine is about 0.71, so the corner moves 1.41 times the width. The floor
    // of 0.35 limits the move to about 2.9 widths, so that a sharp tip such as the heart's does
    // not grow a long spike.
    const float miter = width / std::max(mid.x * after.x + mid.y * after.y, 0.35f);
    grown[i] = {points[i].x + mid.x * miter, points[i].y + mid.y * miter};
  }
  return grown;
}

// A picture's outline: convex parts whose union is drawn first grown by the rim's width in the
// rim's colour, then filled.
class Silhouette {
 public:
  // The part is only stored here, in pixels; nothing reaches the draw list before Draw. Returning
  // the object lets the parts be chained on a temporary.
  Silhouette& Circle(ImVec2 centre, float radius) {
    _circles.push_back({centre, radius});
    return *this;
  }
  Silhouette& Polygon(std::vector<ImVec2> points) {
    _polygons.push_back(std::move(points));
    return *this;
  }
  Silhouette& Ellipse(ImVec2 centre, float rx, float ry, float degrees = 0) {
    return Polygon(EllipsePoints(centre, rx, ry, degrees));
  }

  void Draw(ImDrawList& list, const Color& fill, float rimWidth) const { Draw(list, fill, RimFor(fill), rimWidth); }
  void Draw(ImDrawList& list, const Color& fill, const Color& rim, float rimWidth) const {
    // The rims of all parts go down before the first fill. Rimming and filling part by part would
    // leave rim lines inside the picture wherever two parts overlap; this way the fills cover them
    // and only the edge round the union remains.
    const ImU32 rimColor = ToImColor(rim);
    for (const auto& [centre, radius] : _circles) list.AddCircleFilled(centre, radius + rimWidth, rimColor, 32);
    for (const auto& polygon : _polygons) FillConvex(list, Grown(polygon, rimWidth), rimColor);
    const ImU32 fillColor = ToImColor(fill);
    for (const auto& [centre, radius] : _circles) list.AddCircleFilled(centre, radius, fillColor, 32);
    for (const auto& polygon : _polygons) FillConvex(list, polygon, fillColor);
  }

 private:
  struct Disc {
    ImVec2 centre;
    float radius;
  };
  std::vector<Disc> _circles;
  std::vector<std::vector<ImVec2>> _polygons;
};

void Shine(ImDrawList& list, const Square& at, float u, float v, float rx, float ry, float degrees, float alpha,
           float tintAlpha) {
  // The highlight's strength is multiplied by the tint's alpha, so that it does not stay bright on
  // a fading icon.
  FillEllipse(list, at(u, v), at.Length(rx), at.Length(ry), degrees, ToImColor(kWhite, alpha * tintAlpha));
}

// The point where a line from `from` touches the circle, on the side away from the picture's
// middle line.
ImVec2 Tangent(ImVec2 centre, float radius, ImVec2 from) {
  const float dx = from.x - centre.x;
  const float dy = from.y - centre.y;
  // Keeping the distance just above the radius keeps radius / distance below 1, so acos stays
  // defined even for a point on or inside the circle.
  const float distance = std::max(std::hypot(dx, dy), radius + 1e-3f);
  const float toward = std::atan2(dy, dx);
  // The angle at the centre between the direction to `from` and the touching point: the radius
  // meets the tangent at a right angle, so its cosine is radius / distance. A radius of 3 and a
  // distance of 5 give about 53 degrees to either side.
  const float spread = std::acos(radius / distance);
  const ImVec2 a{centre.x + radius * std::cos(toward + spread), centre.y + radius * std::sin(toward + spread)};
  const ImVec2 b{centre.x + radius * std::cos(toward - spread), centre.y + radius * std::sin(toward - spread)};
  // Of the two touching points, the one further sideways from `from` wins. For the heart, whose
  // tip lies on the middle line, that is the outer side of each lobe.
  return std::abs(a.x - from.x) > std::abs(b.x - from.x) ? a : b;
}

// ---- goal icons --------------------------------------------------------------------------

void Heart(ImDrawList& list, const Square& at, const Color& tint) {
  const float r = at.Length(0.22f);
  const ImVec2 left = at(-0.2f, -0.13f);
  const ImVec2 right = at(0.2f, -0.13f);
  const ImVec2 tip = at(0, 0.37f);
  // The polygon runs through both lobe centres, the outer tangent points and the tip, so the
  // straight sides leave the circles without a kink and the gap between the lobes is filled below
  // their centres.
  Silhouette()
      .Circle(left, r)
      .Circle(right, r)
      .Polygon({left, right, Tangent(right, r, tip), tip, Tangent(left, r, tip)})
      .Draw(list, tint, at.Rim());
  Shine(list, at, -0.24f, -0.2f, 0.075f, 0.04f, -40, 0.6f, tint.a);
}

void Lips(ImDrawList& list, const Square& at, const Color& tint) {
  // The upper lip is two ellipses tilted 8 degrees in opposite ways, which raises their inner
  // ends. The lower lip is the arc from 0 to pi, the bottom half of an ellipse, closed straight
  // across by the fill.
  Silhouette()
      .Ellipse(at(-0.19f, -0.07f), at.Length(0.24f), at.Length(0.13f), -8)
      .Ellipse(at(0.19f, -0.07f), at.Length(0.24f), at.Length(0.13f), 8)
      .Polygon(EllipsePoints(at(0, -0.03f), at.Length(0.43f), at.Length(0.25f), 0, 0, kPi, 16))
      .Draw(list, tint, at.Rim());
  // Where the lips meet, and a gloss on the lower one.
  list.AddBezierQuadratic(at(-0.4f, -0.03f), at(0, 0.06f), at(0.4f, -0.03f), ToImColor(Shade(tint, 0.5f)),
                          at.Length(0.035f), 12);
  Shine(list, at, 0.1f, 0.12f, 0.1f, 0.035f, -5, 0.55f, tint.a);
}

void Egg(ImDrawList& list, const Square& at, const Color& tint) {
  std::vector<ImVec2> shell;
  for (int i = 0; i < 32; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 32;
    const float s = std::sin(a);
    // A negative sine is the upper half, since v grows downwards. Its radius of 0.42 against 0.33
    // below makes the top more pointed, and both halves meet at sine 0 without a step. The shell
    // reaches from v = -0.38 to 0.37.
    shell.push_back(at(0.31f * std::cos(a), 0.04f + (s < 0 ? 0.42f : 0.33f) * s));
  }
  Silhouette().Polygon(shell).Draw(list, tint, at.Rim());
  const ImU32 speckle = ToImColor(Shade(tint, 0.7f));
  for (const auto& [u, v, r] : {std::array{-0.12f, -0.06f, 0.035f}, std::array{0.11f, 0.09f, 0.03f},
                                std::array{-0.04f, 0.22f, 0.028f}, std::array{0.15f, -0.14f, 0.025f}})
    list.AddCircleFilled(at(u, v), at.Length(r), speckle, 12);
  Shine(list, at, -0.12f, -0.2f, 0.055f, 0.1f, 20, 0.65f, tint.a);
}

void IceCube(ImDrawList& list, const Square& at, const Color& tint) {
  const ImVec2 top = at(0, -0.42f), right = at(0.38f, -0.22f), rightLow = at(0.38f, 0.22f), bottom = at(0, 0.42f),
               leftLow = at(-0.38f, 0.22f), left = at(-0.38f, -0.22f), middle = at(0, -0.02f);
  Silhouette().Polygon({top, right, rightLow, bottom, leftLow, left}).Draw(list, tint, at.Rim());
  // The outline has already been filled with the plain tint, which stays visible as the left face.
  // The lighter top and the darker right face are laid over it, and all three meet at `middle`.
  FillConvex(list, {top, right, middle, left}, ToImColor(Mix(tint, kWhite, 0.55f)));
  FillConvex(list, {middle, right, rightLow, bottom}, ToImColor(Shade(tint, 0.8f)));
  const float line = std::max(at.Length(0.035f), 1.0f);
  list.AddLine(at(-0.27f, -0.06f), at(-0.27f, 0.16f), ToImColor(kWhite, 0.75f * tint.a), line);
  list.AddLine(at(-0.17f, 0.02f), at(-0.17f, 0.1f), ToImColor(kWhite, 0.75f * tint.a), line);
}

void Honeycomb(ImDrawList& list, const Square& at, const Color& tint) {
  const auto hexagon = [&](float radius) {
    std::vector<ImVec2> points;
    for (int k = 0; k < 6; ++k) {
      // Starting at -90 degrees puts a corner at the top. The hexagon's centre sits 0.06 above the
      // square's, which leaves room for the drip below.
      const float a = kPi / 180 * (-90.0f + 60.0f * static_cast<float>(k));
      points.push_back(at(radius * std::cos(a), -0.06f + radius * std::sin(a)));
    }
    return points;
  };
  // The drip belongs to the same silhouette, so one rim runs round comb and drip. Its circle has a
  // radius of 0.07, half the width of the 0.14 wide strip above, and so rounds the strip's end
  // exactly.
  Silhouette()
      .Polygon(hexagon(0.38f))
      .Polygon({at(0.05f, 0.2f), at(0.19f, 0.2f), at(0.19f, 0.36f), at(0.05f, 0.36f)})
      .Circle(at(0.12f, 0.36f), at.Length(0.07f))
      .Draw(list, tint, at.Rim());
  FillConvex(list, hexagon(0.25f), ToImColor(Mix(tint, {1, 0.93f, 0.55f, 1}, 0.55f)));
  Shine(list, at, -0.1f, -0.17f, 0.08f, 0.04f, -30, 0.6f, tint.a);
}

void Crate(ImDrawList& list, const Square& at, const Color& tint) {
  Silhouette().Polygon({at(-0.4f, -0.4f), at(0.4f, -0.4f), at(0.4f, 0.4f), at(-0.4f, 0.4f)}).Draw(list, tint, at.Rim());
  const ImU32 frame = ToImColor(Shade(tint, 0.72f));
  const ImU32 seam = ToImColor(Shade(tint, 0.58f));
  // Planks across, then the frame and its brace over them.
  for (const float v : {-0.13f, 0.13f}) list.AddLine(at(-0.4f, v), at(0.4f, v), seam, std::max(at.Length(0.03f), 1.0f));
  const float edge = 0.11f;
  list.AddRectFilled(at(-0.4f, -0.4f), at(0.4f, -0.4f + edge), frame);
  list.AddRectFilled(at(-0.4f, 0.4f - edge), at(0.4f, 0.4f), frame);
  list.AddRectFilled(at(-0.4f, -0.4f), at(-0.4f + edge, 0.4f), frame);
  list.AddRectFilled(at(0.4f - edge, -0.4f), at(0.4f, 0.4f), frame);
  // The brace's outermost corners lie at 0.29, which is 0.4 less the frame's width of 0.11, so it
  // just touches the frame's inner edges. A change to `edge` has to be carried over to these
  // numbers.
  FillConvex(list, {at(-0.29f, 0.2f), at(0.2f, -0.29f), at(0.29f, -0.2f), at(-0.2f, 0.29f)}, frame);
  // The nails sit at 0.345, halfway across the frame's beams, which run from 0.29 to 0.4.
  const ImU32 nail = ToImColor(Shade(tint, 0.4f));
  for (const float u : {-0.345f, 0.345f})
    for (const float v : {-0.345f, 0.345f}) list.AddCircleFilled(at(u, v), at.Length(0.025f), nail, 8);
}

void Coal(ImDrawList& list, const Square& at, const Color& tint) {
  // Five overlapping circles in one silhouette share a single rim and so read as one uneven lump.
  Silhouette lump;
  for (const auto& [u, v, r] :
       {std::array{0.0f, 0.06f, 0.3f}, std::array{-0.2f, 0.12f, 0.2f}, std::array{0.21f, 0.1f, 0.21f},
        std::array{-0.1f, -0.14f, 0.21f}, std::array{0.12f, -0.13f, 0.19f}})
    lump.Circle(at(u, v), at.Length(r));
  lump.Draw(list, tint, at.Rim());
  FillEllipse(list, at(-0.12f, -0.17f), at.Length(0.1f), at.Length(0.055f), -20, ToImColor(Mix(tint, kWhite, 0.22f)));
  FillEllipse(list, at(0.15f, -0.15f), at.Length(0.06f), at.Length(0.035f), 15, ToImColor(Mix(tint, kWhite, 0.15f)));
  // Glowing cracks, the colour of the embers on the board.
  const ImU32 ember = ToImColor({1.0f, 0.5f, 0.12f, tint.a});
  const float line = std::max(at.Length(0.04f), 1.0f);
  const ImVec2 crack[] = {at(-0.2f, 0.02f), at(-0.06f, 0.1f), at(0.02f, 0.02f), at(0.1f, 0.08f)};
  list.AddPolyline(crack, 4, ember, 0, line);
  list.AddLine(at(0.08f, 0.22f), at(0.2f, 0.15f), ember, line);
}

void PearlInShell(ImDrawList& list, const Square& at, const Color& tint) {
  // The shell's colour is fixed and only fades with the tint; the tint itself colours the pearl.
  const Color shell{1.0f, 0.78f, 0.82f, tint.a};
  const ImVec2 hinge = at(0, 0.3f);
  // Angles from 190 to 350 degrees have a negative sine, so the arc runs over the top. The hinge
  // added after it closes the arc into a fan.
  std::vector<ImVec2> fan =
      EllipsePoints(at(0, 0.06f), at.Length(0.44f), at.Length(0.44f), 0, kPi * 190 / 180, kPi * 350 / 180, 16);
  fan.push_back(hinge);
  Silhouette scallop;
  scallop.Polygon(fan);
  for (int k = 0; k <= 4; ++k) {
    // Five bumps at 198, 234, 270, 306 and 342 degrees, symmetric about straight up at 270, give
    // the fan its wavy edge.
    const float a = kPi / 180 * (198.0f + 36.0f * static_cast<float>(k));
    scallop.Circle(at(0.4f * std::cos(a), 0.06f + 0.4f * std::sin(a)), at.Length(0.07f));
  }
  scallop.Draw(list, shell, at.Rim());
  const ImU32 ridge = ToImColor(Shade(shell, 0.82f));
  for (int k = 0; k < 5; ++k) {
    // Five ridges from 205 to 335 degrees in steps of 32.5. They end at 0.36, short of the bumps'
    // centres at 0.4.
    const float a = kPi / 180 * (205.0f + 32.5f * static_cast<float>(k));
    list.AddLine(hinge, at(0.36f * std::cos(a), 0.06f + 0.36f * std::sin(a)), ridge, std::max(at.Length(0.025f), 1.0f));
  }
  // The pearl's roundness comes from three discs, each smaller, lighter and further to the upper
  // left than the one before, so their order matters.
  Silhouette().Circle(at(0, 0.14f), at.Length(0.2f)).Draw(list, Shade(tint, 0.9f), at.Rim());
  list.AddCircleFilled(at(-0.04f, 0.1f), at.Length(0.13f), ToImColor(Mix(tint, kWhite, 0.6f)), 24);
  list.AddCircleFilled(at(-0.08f, 0.06f), at.Length(0.045f), ToImColor(kWhite, tint.a), 12);
}

// ---- the seal's hammer, standing: the grip at the bottom middle (0.42 below the middle), the
// head's middle 0.31 above it -------------------------------------------------------------------

void Hammer(ImDrawList& list, const Square& at, const Color& tint) {
  const Color wood = Times({0.74f, 0.5f, 0.27f, 1}, tint);
  const Color grip = Times({0.42f, 0.25f, 0.14f, 1}, tint);
  const Color steel = Times({0.68f, 0.7f, 0.76f, 1}, tint);
  const Color face = Times({0.5f, 0.52f, 0.58f, 1}, tint);
  const Color rim = Times({0.16f, 0.14f, 0.18f, 1}, tint);
  // Handle and head are first laid down together in steel, with one rim round both. The parts of
  // other colours are then painted inside that outline.
  Silhouette()
      .Polygon({at(-0.065f, -0.2f), at(0.065f, -0.2f), at(0.075f, 0.45f), at(-0.075f, 0.45f)})
      .Polygon({at(-0.36f, -0.45f), at(0.36f, -0.45f), at(0.36f, -0.17f), at(-0.36f, -0.17f)})
      .Draw(list, steel, rim, at.Rim());
  // The wood starts at -0.17, the lower edge of the head, although the outlined handle reaches up
  // to -0.2. Beginning it higher would paint wood over the steel.
  FillConvex(list, {at(-0.065f, -0.17f), at(0.065f, -0.17f), at(0.075f, 0.45f), at(-0.075f, 0.45f)}, ToImColor(wood));
  list.AddRectFilled(at(-0.075f, 0.26f), at(0.075f, 0.45f), ToImColor(grip));
  list.AddRectFilled(at(-0.36f, -0.45f), at(-0.28f, -0.17f), ToImColor(face));
  list.AddRectFilled(at(0.28f, -0.45f), at(0.36f, -0.17f), ToImColor(face));
  list.AddRectFilled(at(-0.26f, -0.42f), at(0.26f, -0.38f), ToImColor(Mix(steel, kWhite, 0.6f)));
}

// ---- the screens' symbols, drawn flat in the image's colour -------------------------------------

void Lock(ImDrawList& list, const Square& at, ImU32 fill) {
  const float half = at.Length(0.3f);
  const ImVec2 c = at(0, 0);
  list.AddRectFilled({c.x - half, c.y - half * 0.1f}, {c.x + half, c.y + half * 1.2f}, fill, at.Length(0.05f));
  // From pi to 2 pi the arc passes over the top, as y grows downwards. Its ends stand on the
  // body's upper edge, half * 0.1 above the centre. PathStroke draws the collected path and clears
  // it for the next user.
  list.PathArcTo({c.x, c.y - half * 0.1f}, half * 0.62f, kPi, 2 * kPi, 16);
  list.PathStroke(fill, 0, at.Length(0.09f));
}

void Tick(ImDrawList& list, const Square& at, ImU32 fill) {
  const ImVec2 points[] = {at(-0.28f, 0), at(-0.06f, 0.22f), at(0.3f, -0.25f)};
  list.AddPolyline(points, 3, fill, 0, at.Length(0.12f));
}

// The first lesson's guide: an arrow pointing up at a seat, rimmed dark so it reads over the
// stands, and a ring round the seat.
void ArrowUp(ImDrawList& list, const Square& at, ImU32 fill) {
  // The head ends at -0.02 and the shaft begins at -0.04, so the two overlap slightly and show no
  // seam.
  list.AddTriangleFilled(at(0, -0.4f), at(0.38f, -0.02f), at(-0.38f, -0.02f), fill);
  list.AddRectFilled(at(-0.14f, -0.04f), at(0.14f, 0.42f), fill);
  // One outline round the joined shape, so that no dark line crosses between head and shaft. Its
  // colour is fixed and does not follow `fill`.
  const ImVec2 outline[] = {at(0, -0.4f),      at(0.38f, -0.02f),  at(0.14f, -0.02f), at(0.14f, 0.42f),
                            at(-0.14f, 0.42f), at(-0.14f, -0.02f), at(-0.38f, -0.02f)};
  list.AddPolyline(outline, 7, IM_COL32(40, 25, 10, 220), ImDrawFlags_Closed, at.Rim());
}

void Ring(ImDrawList& list, const Square& at, ImU32 fill) {
  // The dark ring is 0.09 wide and the coloured one over it 0.05, which leaves a dark edge of 0.02
  // on either side.
  list.AddCircle(at(0, 0), at.Length(0.45f), IM_COL32(40, 25, 10, 160), 40, at.Length(0.09f));
  list.AddCircle(at(0, 0), at.Length(0.45f), fill, 40, at.Length(0.05f));
}

// A note for the music, a speaker for the sound (struck through when off), a shaking phone for
// the vibration.
void Switch(ImDrawList& list, const Square& at, std::string_view sprite, ImU32 fill) {
  const float size = at.size;
  const ImVec2 centre = at(0, 0);
  const float line = std::max(size * 0.07f, 1.5f);
  if (sprite == "music_on" || sprite == "music_off") {
    const float r = size * 0.13f;
    const ImVec2 head{centre.x - size * 0.1f, centre.y + size * 0.2f};
    list.AddCircleFilled(head, r, fill);
    // The stem stands 0.9 of the radius from the head's middle, just inside its edge, so the two
    // join without a gap.
    list.AddLine({head.x + r * 0.9f, head.y}, {head.x + r * 0.9f, centre.y - size * 0.3f}, fill, line);
    list.AddLine({head.x + r * 0.9f, centre.y - size * 0.3f}, {centre.x + size * 0.22f, centre.y - size * 0.15f}, fill,
                 line);
  } else if (sprite == "sound_on" || sprite == "sound_off") {
    const float h = size * 0.16f;
    list.AddRectFilled({centre.x - size * 0.3f, centre.y - h * 0.6f}, {centre.x - size * 0.16f, centre.y + h * 0.6f},
                       fill);
    list.AddTriangleFilled({centre.x - size * 0.2f, centre.y}, {centre.x + size * 0.02f, centre.y - h * 1.9f},
                           {centre.x + size * 0.02f, centre.y + h * 1.9f}, fill);
    if (sprite == "sound_on")
      for (float k : {0.16f, 0.28f}) {
        // The arcs span 0.8 radians above and below the direction to the right, the way the
        // speaker's cone opens.
        list.PathArcTo({centre.x - size * 0.02f, centre.y}, size * k, -0.8f, 0.8f, 10);
        list.PathStroke(fill, 0, line * 0.8f);
      }
  } else {
    const float w = size * 0.2f;
    const float h = size * 0.34f;
    list.AddRect({centre.x - w, centre.y - h}, {centre.x + w, centre.y + h}, fill, w * 0.3f, 0, line);
    for (float side : {-1.0f, 1.0f}) {
      // `side` mirrors the zigzag, so the same offsets serve the left and the right of the phone.
      const float x = centre.x + side * (w + size * 0.1f);
      const ImVec2 wave[] = {{x, centre.y - h * 0.6f},
                             {x + side * size * 0.05f, centre.y - h * 0.2f},
                             {x, centre.y + h * 0.2f},
                             {x + side * size * 0.05f, centre.y + h * 0.6f}};
      list.AddPolyline(wave, 4, fill, 0, line * 0.8f);
    }
  }
  // Only music and sound have an "off" picture here. The strike comes last so that it crosses the
  // symbol, and it stays red whatever the fill.
  if (sprite == "music_off" || sprite == "sound_off")
    list.AddLine({centre.x - size * 0.34f, centre.y - size * 0.34f}, {centre.x + size * 0.34f, centre.y + size * 0.34f},
                 IM_COL32(235, 70, 90, 255), line * 1.2f);
}

// A stage's stadium picture: the sky, three tiers of stands with their seats, and the pitch, all
// tinted (black while the stage is locked).
void Stadium(ImDrawList& list, ImVec2 min, ImVec2 max, std::string_view sprite, const Color& tint, float rounding) {
  // Every part of the picture takes its colour through this, so a black tint turns all of it black
  // and the tint's alpha fades it as a whole.
  const auto shade = [&](float r, float g, float b) { return ToImColor({r * tint.r, g * tint.g, b * tint.b, tint.a}); };
  // Names other than the two tested below keep this light blue.
  Color sky{0.55f, 0.78f, 0.98f, 1};
  if (sprite == "stadium_night") sky = {0.1f, 0.12f, 0.3f, 1};
  if (sprite == "stadium_sunset") sky = {0.98f, 0.58f, 0.38f, 1};
  list.AddRectFilled(min, max, shade(sky.r, sky.g, sky.b), rounding);
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  // Fractions of the frame, each axis by its own length: the stadium stretches with its frame,
  // unlike the pictures drawn in a Square.
  const auto at = [&](float x, float y) { return ImVec2{min.x + x * w, min.y + y * h}; };
  // Floodlights over the stands.
  for (float x : {0.12f, 0.88f}) {
    list.AddRectFilled(at(x - 0.006f, 0.12f), at(x + 0.006f, 0.42f), shade(0.35f, 0.35f, 0.4f));
    list.AddRectFilled(at(x - 0.04f, 0.08f), at(x + 0.04f, 0.14f), shade(1, 0.97f, 0.75f), 2);
  }
  // Three tiers, the back one highest and widest, each with a row of seats.
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at 0.3, 0.42 and 0.54 and are each 0.12 high, so the last ends at 0.66,
    // where the pitch begins. Going from back to front they also become narrower and lighter.
    const float top = 0.3f + 0.12f * static_cast<float>(tier);
    const float inset = 0.04f + 0.05f * static_cast<float>(tier);
    const float grey = 0.55f + 0.1f * static_cast<float>(tier);
    list.AddQuadFilled(at(inset + 0.04f, top), at(1 - inset - 0.04f, top), at(1 - inset, top + 0.12f),
                       at(inset, top + 0.12f), shade(grey, grey, grey + 0.05f));
    const int seats = 12 - 2 * tier;
    for (int k = 0; k < seats; ++k) {
      // Each seat stands in the middle of one of `seats` equal slots. In the back tier 12 slots
      // share the width from 0.11 to 0.89, each 0.065 wide, so the first seat is centred on
      // 0.1425.
      const float x =
          inset + 0.07f + (1 - 2 * inset - 0.14f) * (static_cast<float>(k) + 0.5f) / static_cast<float>(seats);
      list.AddRectFilled(at(x - 0.018f, top + 0.035f), at(x + 0.018f, top + 0.085f), shade(0.86f, 0.2f, 0.3f), 2);
    }
  }
  // The pitch with its centre line and circle.
  list.AddRectFilled(at(0, 0.66f), max, shade(0.3f, 0.68f, 0.32f), rounding, ImDrawFlags_RoundCornersBottom);
  list.AddLine(at(0.5f, 0.68f), at(0.5f, 0.98f), shade(0.9f, 0.95f, 0.9f), std::max(w * 0.006f, 1.0f));
  // The radius depends on the height alone, so the circle stays round when the frame is stretched.
  // Zero segments let ImGui choose how many the size needs.
  list.AddCircle(at(0.5f, 0.83f), h * 0.1f, shade(0.9f, 0.95f, 0.9f), 0, std::max(w * 0.006f, 1.0f));
}

bool DrawPicture(ImDrawList& list, const SpriteFrame& frame, std::string_view sprite, const Color& tint) {
  // A name that passes this test but matches no branch below still ends in false. Nothing has been
  // drawn at that point, so the caller can put something else in its place.
  if (!engine::HasSpritePicture(sprite)) return false;
  if (sprite.starts_with("stadium_")) {
    Stadium(list, frame.min, frame.max, sprite, tint, frame.rounding);
    return true;
  }
  // A frame of 200 by 100 pixels gives a square of 100 in its middle, with 50 pixels left free on
  // either side.
  const Square at{{(frame.min.x + frame.max.x) * 0.5f, (frame.min.y + frame.max.y) * 0.5f},
                  std::min(frame.max.x - frame.min.x, frame.max.y - frame.min.y)};
  // Matched by its beginning, so names that differ only in their ending share this shape and are
  // told apart by the tint.
  if (sprite.starts_with("icon_heart_")) Heart(list, at, tint);
  else if (sprite == "icon_kiss" || sprite == "kiss" || sprite == "lips") Lips(list, at, tint);
  else if (sprite == "icon_egg") Egg(list, at, tint);
  else if (sprite == "icon_ice") IceCube(list, at, tint);
  else if (sprite == "icon_honey") Honeycomb(list, at, tint);
  else if (sprite == "icon_box") Crate(list, at, tint);
  else if (sprite == "icon_coal") Coal(list, at, tint);
  else if (sprite == "icon_pearl") PearlInShell(list, at, tint);
  else if (sprite == "hammer") Hammer(list, at, tint);
  else if (sprite == "lock") Lock(list, at, ToImColor(tint));
  else if (sprite == "tick") Tick(list, at, ToImColor(tint));
  else if (sprite == "arrow_up") ArrowUp(list, at, ToImColor(tint));
  else if (sprite == "ring") Ring(list, at, ToImColor(tint));
  else if (sprite == "music_on" || sprite == "music_off" || sprite == "sound_on" || sprite == "sound_off" ||
           sprite == "vibration")
    Switch(list, at, sprite, ToImColor(tint));
  else return false;
  return true;
}

}  // namespace

bool DrawSprite(ImDrawList& list, const SpriteFrame& frame, std::string_view sprite, const Color& tint) {
  // The draw list may already hold other pictures. Remembering its length marks where this
  // picture's vertices begin, so that the turn below leaves the earlier ones alone.
  const int first = list.VtxBuffer.Size;
  if (!DrawPicture(list, frame, sprite, tint)) return false;
  if (frame.turnDegrees == 0) return true;
  // Turned on screen, where y grows downwards: counter-clockwise as seen.
  const float turn = frame.turnDegrees * kPi / 180;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  // Turning finished vertices means that no picture function has to know about rotation, and even
  // upright rectangles turn correctly. At 90 degrees a point 10 pixels right of the pivot moves to
  // 10 pixels above it.
  for (int i = first; i < list.VtxBuffer.Size; ++i) {
    ImVec2& p = list.VtxBuffer[i].pos;
    const float dx = p.x - frame.pivot.x;
    const float dy = p.y - frame.pivot.y;
    p = {frame.pivot.x + dx * c + dy * s, frame.pivot.y - dx * s + dy * c};
  }
  return true;
}

}  // namespace desktop
