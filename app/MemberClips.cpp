// The member models' clips, keyed by hand. Times are in seconds of the clip; positions in the
// model's own units (a person is about one unit tall and faces -z); angles in degrees.
#include "app/MemberClips.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::CurveKey;
using engine::ParameterKind;
using Person::MemberType;
using Keys = std::initializer_list<std::pair<float, float>>;

constexpr AnimatedProperty kPosX = AnimatedProperty::PositionX;
constexpr AnimatedProperty kPosY = AnimatedProperty::PositionY;
constexpr AnimatedProperty kPosZ = AnimatedProperty::PositionZ;
constexpr AnimatedProperty kRotX = AnimatedProperty::RotationX;
constexpr AnimatedProperty kRotY = AnimatedProperty::RotationY;
constexpr AnimatedProperty kRotZ = AnimatedProperty::RotationZ;
constexpr AnimatedProperty kScaleX = AnimatedProperty::ScaleX;
constexpr AnimatedProperty kScaleY = AnimatedProperty::ScaleY;
constexpr AnimatedProperty kScaleZ = AnimatedProperty::ScaleZ;
constexpr AnimatedProperty kAlpha = AnimatedProperty::ColorA;
constexpr AnimatedProperty kEmission = AnimatedProperty::Emission;

// A curve through the keys: flat at the first and last key, and through the inner keys with the
// slope of their neighbours (a Catmull-Rom spline), so motion eases in and out.
AnimationTrack Smooth(std::string path, AnimatedProperty property, Keys keys) {
  const std::vector<std::pair<float, float>> k(keys);
  std::vector<CurveKey> curve;
  for (std::size_t i = 0; i < k.size(); ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < k.size()) slope = (k[i + 1].second - k[i - 1].second) / (k[i + 1].first - k[i - 1].first);
    curve.push_back({k[i].first, k[i].second, slope, slope});
  }
  return {std::move(path), property, engine::AnimationCurve(std::move(curve))};
}

// A curve of straight lines between the keys (a spin at an even speed, a steady climb).
AnimationTrack Steady(std::string path, AnimatedProperty property, Keys keys) {
  const std::vector<std::pair<float, float>> k(keys);
  std::vector<CurveKey> curve;
  for (std::size_t i = 0; i < k.size(); ++i) {
    const float in = i > 0 ? (k[i].second - k[i - 1].second) / (k[i].first - k[i - 1].first) : 0;
    const float out = i + 1 < k.size() ? (k[i + 1].second - k[i].second) / (k[i + 1].first - k[i].first) : in;
    curve.push_back({k[i].first, k[i].second, i > 0 ? in : out, out});
  }
  return {std::move(path), property, engine::AnimationCurve(std::move(curve))};
}

// The same keys on all three scale axes.
void ScaleAll(std::vector<AnimationTrack>& tracks, const std::string& path, Keys keys) {
  for (const AnimatedProperty axis : {kScaleX, kScaleY, kScaleZ}) tracks.push_back(Smooth(path, axis, keys));
}

AnimationClip Clip(std::string name, double length, bool loop, std::vector<AnimationTrack> tracks,
                   std::vector<engine::AnimationEvent> events = {}) {
  return {std::move(name), length, loop, std::move(events), std::move(tracks)};
}

engine::AnimatorState State(std::string name, std::string clip, std::string selector = {},
                            std::vector<engine::ClipVariant> variants = {}) {
  return {std::move(name), std::move(clip), 1, std::move(selector), std::move(variants)};
}

engine::AnimatorTransition On(const char* trigger, const char* to) {
  return {"", to, {{trigger, ConditionMode::If, 0}}, false, engine::kDefaultCrossFade};
}

engine::AnimatorTransition Then(const char* from, const char* to) {
  return {from, to, {}, true, engine::kDefaultCrossFade};
}

// Every parameter the member logic sets, declared on every body controller, so a model that has
// no clip for one keeps it as a plain value.
void DeclareParameters(AnimatorController& c) {
  for (const char* trigger : {"idle", "dance", "kiss", "fallInLove", "isBurst", "boxBreak1", "boxBreak2", "boxBreak",
                              "coalBreak1", "coalBreak2", "coalBreak3", "fetchegg"})
    c.parameters.push_back({trigger, ParameterKind::Trigger, 0});
  for (const char* value : {"idleType", "danceType", "kissType", "fallInLoveType"})
    c.parameters.push_back({value, ParameterKind::Int, 0});
}

// --- people ---------------------------------------------------------------------------------

const std::string kRig = "Rig";
const std::string kBody = "Rig/Body";
const std::string kHead = "Rig/Head";
const std::string kMouth = "Rig/Head/Mouth";
const std::string kHandL = "Rig/HandLeft";
const std::string kHandR = "Rig/HandRight";
const std::string kEyeL = "Rig/Head/EyeLeft";
const std::string kEyeR = "Rig/Head/EyeRight";

// Breathing under every idle: the body swells a little and the head rides on it.
void Breathe(std::vector<AnimationTrack>& t, float length) {
  const float h = length / 2;
  t.push_back(Smooth(kBody, kScaleY, {{0, 1}, {h, 1.05f}, {length, 1}}));
  t.push_back(Smooth(kBody, kScaleX, {{0, 1}, {h, 0.98f}, {length, 1}}));
  t.push_back(Smooth(kHead, kPosY, {{0, 0}, {h, 0.02f}, {length, 0}}));
  t.push_back(Smooth(kHandL, kPosY, {{0, 0}, {h, 0.015f}, {length, 0}}));
  t.push_back(Smooth(kHandR, kPosY, {{0, 0}, {h, 0.015f}, {length, 0}}));
}

std::vector<AnimationClip> PersonIdles() {
  constexpr float kLength = 4;
  std::vector<AnimationTrack> calm;
  Breathe(calm, kLength);
  std::vector<AnimationTrack> look = calm;  // looks to one side, then the other
  look.push_back(Smooth(kHead, kRotY, {{0, 0}, {0.8f, 22}, {1.6f, 22}, {2.4f, -22}, {3.2f, -22}, {4, 0}}));
  look.push_back(Smooth(kHead, kRotX, {{0, 0}, {1.2f, -5}, {2.8f, 4}, {4, 0}}));
  std::vector<AnimationTrack> sway = calm;  // rocks on the seat
  sway.push_back(Smooth(kRig, kRotZ, {{0, 0}, {1, 4}, {2, 0}, {3, -4}, {4, 0}}));
  sway.push_back(Smooth(kHead, kRotZ, {{0, 0}, {1, -6}, {2, 0}, {3, 6}, {4, 0}}));
  return {Clip("Idle0", kLength, true, calm), Clip("Idle1", kLength, true, look), Clip("Idle2", kLength, true, sway)};
}

std::vector<AnimationClip> PersonDances() {
  std::vector<AnimationTrack> bounce;  // hops with both hands pumping
  bounce.push_back(Smooth(kRig, kPosY, {{0, 0}, {0.25f, 0.14f}, {0.5f, 0}, {0.75f, 0.14f}, {1, 0}}));
  bounce.push_back(Smooth(kRig, kScaleY, {{0, 0.9f}, {0.2f, 1.06f}, {0.5f, 0.9f}, {0.7f, 1.06f}, {1, 0.9f}}));
  bounce.push_back(Smooth(kHandL, kPosY, {{0, 0}, {0.25f, 0.4f}, {0.5f, 0}, {0.75f, 0.4f}, {1, 0}}));
  bounce.push_back(Smooth(kHandR, kPosY, {{0, 0.4f}, {0.25f, 0}, {0.5f, 0.4f}, {0.75f, 0}, {1, 0.4f}}));
  std::vector<AnimationTrack> sway;  // hands up, swaying side to side
  sway.push_back(Smooth(kRig, kRotZ, {{0, -12}, {0.5f, 12}, {1, -12}}));
  sway.push_back(Smooth(kRig, kPosX, {{0, -0.05f}, {0.5f, 0.05f}, {1, -0.05f}}));
  sway.push_back(Smooth(kHandL, kPosY, {{0, 0.45f}, {1, 0.45f}}));
  sway.push_back(Smooth(kHandR, kPosY, {{0, 0.45f}, {1, 0.45f}}));
  sway.push_back(Smooth(kHandL, kPosX, {{0, -0.05f}, {0.5f, 0.05f}, {1, -0.05f}}));
  sway.push_back(Smooth(kHandR, kPosX, {{0, 0.05f}, {0.5f, -0.05f}, {1, 0.05f}}));
  std::vector<AnimationTrack> spin;  // a full turn on a hop
  spin.push_back(Steady(kRig, kRotY, {{0, 0}, {1, 360}}));
  spin.push_back(Smooth(kRig, kPosY, {{0, 0}, {0.5f, 0.16f}, {1, 0}}));
  spin.push_back(Smooth(kHandL, kPosX, {{0, 0}, {0.5f, -0.12f}, {1, 0}}));
  spin.push_back(Smooth(kHandR, kPosX, {{0, 0}, {0.5f, 0.12f}, {1, 0}}));
  std::vector<AnimationTrack> wave;  // one hand waves high, the head tilts with it
  wave.push_back(Smooth(kHandR, kPosY, {{0, 0.5f}, {1, 0.5f}}));
  wave.push_back(Smooth(kHandR, kPosX, {{0, 0.02f}, {0.25f, 0.14f}, {0.5f, 0.02f}, {0.75f, 0.14f}, {1, 0.02f}}));
  wave.push_back(Smooth(kHead, kRotZ, {{0, 8}, {0.5f, -8}, {1, 8}}));
  wave.push_back(Smooth(kRig, kPosY, {{0, 0}, {0.5f, 0.06f}, {1, 0}}));
  wave.push_back(Smooth(kMouth, kScaleY, {{0, 1.6f}, {1, 1.6f}}));
  return {Clip("Dance0", 1, true, bounce), Clip("Dance1", 1, true, sway), Clip("Dance2", 1, true, spin),
          Clip("Dance3", 1, true, wave)};
}

// The kisses, played on the monitor's copies. The monitor turns its copies a quarter turn, so
// each partner sees the other along its own z: the first (positive variant, on the left) turns to
// face right and the stands, the second (negative variant) left and the stands; both lean in,
// half close their eyes and pucker up until their faces meet. The clip ends on the kiss-end event.
std::vector<AnimationClip> PersonKisses() {
  constexpr double kLength = 1.5;
  std::vector<AnimationClip> clips;
  for (const int sign : {1, -1}) {
    const float turn = sign > 0 ? -127.0f : -53.0f;
    const float toward = static_cast<float>(sign) * 0.2f;
    for (int variant = 1; variant <= 4; ++variant) {
      std::vector<AnimationTrack> t;
      const float meet = variant == 3 ? 0.75f : 0.55f;  // the shy kiss takes its time
      t.push_back(Smooth(kRig, kRotY, {{0, 0}, {0.3f, turn}, {1.5f, turn}}));
      t.push_back(
          Smooth(kRig, kPosZ, {{0, 0}, {0.3f, toward * 0.2f}, {meet, toward}, {1.3f, toward}, {1.5f, toward * 0.8f}}));
      t.push_back(Smooth(kRig, kRotX, {{0, 0}, {0.3f, 0}, {meet, -14}, {1.3f, -14}, {1.5f, -6}}));
      t.push_back(Smooth(kMouth, kScaleX, {{0, 1}, {0.3f, 0.55f}, {1.5f, 0.55f}}));
      t.push_back(Smooth(kMouth, kScaleY, {{0, 1}, {0.3f, 2.2f}, {1.5f, 2.2f}}));
      for (const std::string& eye : {kEyeL, kEyeR})
        t.push_back(Smooth(eye, kScaleY, {{0, 1}, {meet - 0.1f, 1}, {meet, 0.35f}, {1.35f, 0.35f}, {1.5f, 1}}));
      if (variant == 2) {  // on tiptoe
        t.push_back(Smooth(kRig, kPosY, {{0, 0}, {meet, 0.12f}, {1.3f, 0.12f}, {1.5f, 0}}));
        t.push_back(Smooth(kRig, kScaleY, {{0, 1}, {meet, 1.06f}, {1.5f, 1}}));
      } else if (variant == 3) {  // a shy tilt of the head
        t.push_back(
            Smooth(kHead, kRotZ,
                   {{0, 0}, {meet, 14.0f * static_cast<float>(sign)}, {1.5f, 14.0f * static_cast<float>(sign)}}));
      } else if (variant == 4) {  // arms out for a hug
        for (const std::string& hand : {kHandL, kHandR}) {
          t.push_back(Smooth(hand, kPosZ, {{0, 0}, {meet, -0.2f}, {1.5f, -0.2f}}));
          t.push_back(Smooth(hand, kPosY, {{0, 0}, {meet, 0.18f}, {1.5f, 0.18f}}));
        }
      } else {  // a quick peck, with a happy bob after it
        t.push_back(Smooth(kRig, kPosY, {{0, 0}, {1.0f, 0}, {1.2f, 0.06f}, {1.4f, 0}}));
      }
      const std::string name = (sign > 0 ? "Kiss" : "KissBack") + std::to_string(variant);
      clips.push_back(Clip(name, kLength, false, std::move(t), {{kLength, "CloseMember"}}));
    }
  }
  return clips;
}

// Falling in love: a jump with the hands up, turned by where the match was: 0 up (a leap back),
// 1 to the right, 2 down (a bow), 3 to the left.
std::vector<AnimationClip> PersonFallInLove() {
  std::vector<AnimationClip> clips;
  const float yaws[4] = {0, -35, 0, 35};
  const float pitches[4] = {10, 0, -25, 0};
  for (int type = 0; type < 4; ++type) {
    std::vector<AnimationTrack> t;
    t.push_back(Smooth(kRig, kPosY, {{0, 0}, {0.12f, -0.03f}, {0.35f, 0.32f}, {0.6f, 0}, {0.7f, -0.02f}, {0.8f, 0}}));
    t.push_back(Smooth(kRig, kScaleY, {{0, 1}, {0.12f, 0.86f}, {0.35f, 1.08f}, {0.6f, 0.92f}, {0.8f, 1}}));
    t.push_back(Smooth(kRig, kRotY, {{0, 0}, {0.3f, yaws[type]}, {0.6f, yaws[type]}, {0.8f, 0}}));
    t.push_back(Smooth(kRig, kRotX, {{0, 0}, {0.3f, pitches[type]}, {0.6f, pitches[type]}, {0.8f, 0}}));
    for (const std::string& hand : {kHandL, kHandR})
      t.push_back(Smooth(hand, kPosY, {{0, 0}, {0.3f, 0.45f}, {0.6f, 0.45f}, {0.8f, 0}}));
    t.push_back(Smooth(kMouth, kScaleY, {{0, 1}, {0.3f, 2}, {0.6f, 2}, {0.8f, 1}}));
    clips.push_back(Clip("FallInLove" + std::to_string(type), 0.8, false, std::move(t)));
  }
  return clips;
}

std::shared_ptr<AnimatorController> PersonController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "MemberBody";
  for (auto* group : {&PersonIdles, &PersonDances, &PersonKisses, &PersonFallInLove})
    for (auto& clip : group()) c->clips.push_back(std::move(clip));
  DeclareParameters(*c);
  c->states = {State("Idle", "Idle0", "idleType", {{1, "Idle1"}, {2, "Idle2"}}),
               State("Dance", "Dance0", "danceType", {{1, "Dance1"}, {2, "Dance2"}, {3, "Dance3"}}),
               State("Kiss", "Kiss1", "kissType",
                     {{1, "Kiss1"},
                      {2, "Kiss2"},
                      {3, "Kiss3"},
                      {4, "Kiss4"},
                      {-1, "KissBack1"},
                      {-2, "KissBack2"},
                      {-3, "KissBack3"},
                      {-4, "KissBack4"}}),
               State("FallInLove", "FallInLove0", "fallInLoveType",
                     {{1, "FallInLove1"}, {2, "FallInLove2"}, {3, "FallInLove3"}})};
  c->transitions = {On("kiss", "Kiss"),   On("idle", "Idle"),
                    On("dance", "Dance"), On("fallInLove", "FallInLove"),
                    Then("Kiss", "Idle"), Then("FallInLove", "Idle")};
  c->defaultState = "Idle";
  return c;
}

// --- special members ------------------------------------------------------------------------

std::shared_ptr<AnimatorController> EggController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Egg";
  // It rocks now and then, as if something inside were moving.
  c->clips.push_back(Clip("Rock", 3, true,
                          {Smooth(kRig, kRotZ, {{0, 0}, {0.2f, 5}, {0.4f, -4}, {0.6f, 2}, {0.8f, 0}, {3, 0}}),
                           Smooth("Rig/Top", kPosY, {{0, 0}, {0.3f, 0.015f}, {0.6f, 0}, {3, 0}})}));
  // The hatch: a hard shake, then the top pops off and tumbles away as the chick leaves.
  c->clips.push_back(
      Clip("Hatch", 1, false,
           {Smooth(kRig, kRotZ, {{0, 0}, {0.08f, 10}, {0.16f, -10}, {0.24f, 10}, {0.32f, -8}, {0.4f, 0}}),
            Smooth("Rig/Top", kPosY, {{0, 0}, {0.35f, 0}, {0.5f, 0.45f}, {1, 0.3f}}),
            Smooth("Rig/Top", kPosX, {{0, 0}, {0.35f, 0}, {1, 0.45f}}),
            Smooth("Rig/Top", kRotZ, {{0, 0}, {0.35f, 0}, {1, -80}}),
            Smooth("Rig/Shell", kScaleY, {{0, 1}, {0.35f, 1}, {0.45f, 0.8f}, {0.6f, 1.05f}, {1, 1}}),
            Smooth(kRig, kScaleX, {{0, 1}, {0.4f, 1}, {0.8f, 1}, {1, 0.6f}}),
            Smooth(kRig, kScaleY, {{0, 1}, {0.6f, 1}, {1, 0.5f}})}));
  DeclareParameters(*c);
  c->states = {State("Idle", "Rock"), State("Fetch", "Hatch")};
  c->transitions = {On("fetchegg", "Fetch")};
  c->defaultState = "Idle";
  return c;
}

std::shared_ptr<AnimatorController> HeartController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Heart";
  std::vector<AnimationTrack> beat;
  ScaleAll(beat, "Rig/Heart", {{0, 1}, {0.12f, 1.14f}, {0.24f, 1}, {0.36f, 1.08f}, {0.5f, 1}, {1.2f, 1}});
  std::vector<AnimationTrack> burst;
  ScaleAll(burst, "Rig/Heart", {{0, 1}, {0.1f, 1.35f}, {0.3f, 1.8f}});
  for (const char* part : {"Rig/Heart/LobeLeft", "Rig/Heart/LobeRight", "Rig/Heart/Tip"}) {
    beat.push_back(Smooth(part, kEmission, {{0, 0}, {0.12f, 0.3f}, {0.5f, 0}, {1.2f, 0}}));
    burst.push_back(Smooth(part, kEmission, {{0, 0}, {0.1f, 0.6f}, {0.3f, 0.6f}}));
    burst.push_back(Smooth(part, kAlpha, {{0, 1}, {0.1f, 1}, {0.3f, 0}}));
  }
  burst.push_back(Smooth("Rig/Heart/Shine", kAlpha, {{0, 1}, {0.1f, 0}}));
  c->clips = {Clip("Beat", 1.2, true, beat), Clip("Burst", 0.3, false, burst)};
  DeclareParameters(*c);
  c->states = {State("Idle", "Beat"), State("Burst", "Burst")};
  c->transitions = {On("isBurst", "Burst")};
  c->defaultState = "Idle";
  return c;
}

// A shake for a hit: the model jolts and settles.
void Jolt(std::vector<AnimationTrack>& t) {
  t.push_back(Smooth(kRig, kRotZ, {{0, 0}, {0.05f, 9}, {0.1f, -8}, {0.15f, 6}, {0.2f, -3}, {0.3f, 0}}));
  t.push_back(Smooth(kRig, kScaleY, {{0, 1}, {0.05f, 0.9f}, {0.15f, 1.04f}, {0.3f, 1}}));
}

// A crack comes out of the model's inside onto its front face.
AnimationTrack CrackShown(const std::string& crack, float from) {
  return Smooth(crack, kPosZ, {{0, from}, {0.06f, -0.07f}, {1, -0.07f}});
}

// The box and the lump of coal: two hits crack them, the third breaks them into pieces. The hits
// fall back to a resting state that keeps the cracks.
std::shared_ptr<AnimatorController> BreakableController(const char* name, const char* hit1, const char* hit2,
                                                        const char* last, std::vector<std::string> whole,
                                                        std::vector<std::string> pieces) {
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  const std::string crack1 = "Rig/Crack1";
  const std::string crack2 = "Rig/Crack2";
  const Keys wobble = {{0, 0}, {1.5f, 1.5f}, {3, 0}};
  std::vector<AnimationTrack> rest = {Smooth(kRig, kRotZ, wobble)};
  std::vector<AnimationTrack> hitOne, hitTwo, crackedOne, crackedTwo, broken;
  Jolt(hitOne);
  hitOne.push_back(CrackShown(crack1, 0));
  crackedOne = {Smooth(kRig, kRotZ, wobble), CrackShown(crack1, -0.07f)};
  Jolt(hitTwo);
  hitTwo.push_back(CrackShown(crack1, -0.07f));
  hitTwo.push_back(CrackShown(crack2, 0));
  crackedTwo = {Smooth(kRig, kRotZ, wobble), CrackShown(crack1, -0.07f), CrackShown(crack2, -0.07f)};
  // The break: the whole shape pops away and its pieces fly out, spin and shrink.
  for (const std::string& part : whole) ScaleAll(broken, part, {{0, 1}, {0.06f, 1.1f}, {0.12f, 0}, {1, 0}});
  for (const std::string& crack : {crack1, crack2}) ScaleAll(broken, crack, {{0, 1}, {0.1f, 0}, {1, 0}});
  const float dirs[4][2] = {{-1, 1}, {1, 1}, {-0.8f, -1}, {0.9f, -0.7f}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const float x = dirs[i % 4][0], z = dirs[i % 4][1];
    broken.push_back(Smooth(pieces[i], kPosX, {{0, 0}, {0.1f, 0.1f * x}, {1, 0.7f * x}}));
    broken.push_back(Smooth(pieces[i], kPosZ, {{0, 0}, {0.1f, -0.2f}, {1, -0.4f + 0.2f * z}}));
    broken.push_back(Smooth(pieces[i], kPosY, {{0, 0}, {0.35f, 0.45f + 0.1f * z}, {1, -0.3f}}));
    broken.push_back(Steady(pieces[i], kRotZ, {{0, 0}, {1, 300 * x}}));
    broken.push_back(Steady(pieces[i], kRotX, {{0, 0}, {1, 200 * z}}));
    ScaleAll(broken, pieces[i], {{0, 1}, {0.6f, 1}, {1, 0.2f}});
  }
  c->clips = {Clip("Rest", 3, true, rest),           Clip("Hit1", 0.3, false, hitOne),
              Clip("Cracked1", 3, true, crackedOne), Clip("Hit2", 0.3, false, hitTwo),
              Clip("Cracked2", 3, true, crackedTwo), Clip("Break", 1, false, broken)};
  DeclareParameters(*c);
  c->states = {State("Idle", "Rest"), State("Hit1", "Hit1"),         State("Cracked1", "Cracked1"),
               State("Hit2", "Hit2"), State("Cracked2", "Cracked2"), State("Break", "Break")};
  c->transitions = {On(hit1, "Hit1"), On(hit2, "Hit2"), On(last, "Break"), Then("Hit1", "Cracked1"),
                    Then("Hit2", "Cracked2")};
  c->defaultState = "Idle";
  return c;
}

std::shared_ptr<AnimatorController> PearlController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Pearl";
  // The shell breathes open and shut, and the pearl glows as it opens.
  c->clips = {Clip("Shine", 3, true,
                   {Smooth("Rig/Hinge", kRotX, {{0, 0}, {1.5f, -14}, {3, 0}}),
                    Smooth("Rig/Pearl", kEmission, {{0, 0.35f}, {1.5f, 0.05f}, {3, 0.35f}}),
                    Smooth("Rig/Pearl", kPosY, {{0, 0}, {1.5f, -0.02f}, {3, 0}})})};
  DeclareParameters(*c);
  c->states = {State("Idle", "Shine")};
  c->defaultState = "Idle";
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> BodyController(MemberType type) {
  static const std::shared_ptr<const AnimatorController> person = PersonController();
  static const std::shared_ptr<const AnimatorController> egg = EggController();
  static const std::shared_ptr<const AnimatorController> heart = HeartController();
  static const std::shared_ptr<const AnimatorController> box =
      BreakableController("Box", "boxBreak1", "boxBreak2", "boxBreak", {"Rig/Crate", "Rig/Frame"},
                          {"Rig/Piece1", "Rig/Piece2", "Rig/Piece3", "Rig/Piece4"});
  static const std::shared_ptr<const AnimatorController> coal = BreakableController(
      "Coal", "coalBreak1", "coalBreak2", "coalBreak3", {"Rig/Lump"}, {"Rig/Piece1", "Rig/Piece2", "Rig/Piece3"});
  static const std::shared_ptr<const AnimatorController> pearl = PearlController();
  switch (type) {
    case MemberType::Default:
      return person;
    case MemberType::Egg:
      return egg;
    case MemberType::Heart:
      return heart;
    case MemberType::Box:
      return box;
    case MemberType::Pearl:
      return pearl;
    case MemberType::Coal:
      return coal;
  }
  return person;
}

std::shared_ptr<const AnimatorController> BlinkController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "MemberBlink";
    std::vector<AnimationTrack> open, blink;
    for (const char* pupil : {"EyeLeft/Pupil", "EyeRight/Pupil"}) {
      open.push_back(
          Smooth(pupil, kPosX, {{0, 0}, {0.6f, 0.025f}, {1.8f, 0.025f}, {2.4f, -0.025f}, {3.4f, -0.025f}, {4, 0}}));
      open.push_back(Smooth(pupil, kPosY, {{0, 0}, {2.4f, 0.012f}, {4, 0}}));
    }
    // The eyes squeeze shut and open again.
    for (const char* eye : {"EyeLeft", "EyeRight"})
      blink.push_back(Smooth(eye, kScaleY, {{0, 1}, {0.05f, 0.08f}, {0.1f, 0.08f}, {0.15f, 1}}));
    c->clips = {Clip("Open", 4, true, open), Clip("Blink", 0.15, false, blink)};
    c->parameters = {{"IsBlink", ParameterKind::Trigger, 0}};
    c->states = {State("Open", "Open"), State("Blink", "Blink")};
    c->transitions = {{"", "Blink", {{"IsBlink", ConditionMode::If, 0}}, false, 0.03f},
                      {"Blink", "Open", {}, true, 0.03f}};
    c->defaultState = "Open";
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> HeartEyeController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "HeartEye";
    std::vector<AnimationTrack> beat;
    ScaleAll(beat, "", {{0, 1}, {0.15f, 1.3f}, {0.3f, 1}, {0.6f, 1}});
    c->clips = {Clip("Beat", 0.6, true, beat)};
    c->states = {State("Beat", "Beat")};
    c->defaultState = "Beat";
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> ChickController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Chick";
    std::vector<AnimationTrack> fly;
    ScaleAll(fly, kRig, {{0, 0.3f}, {0.15f, 1.15f}, {0.25f, 1}, {1.2f, 1}});
    fly.push_back(Smooth(kRig, kPosY, {{0, 0.1f}, {0.2f, 0.45f}, {1.2f, 3.2f}}));
    fly.push_back(Smooth(kRig, kPosZ, {{0, 0}, {0.2f, 0}, {1.2f, 2.4f}}));
    fly.push_back(Smooth(kRig, kPosX, {{0, 0}, {0.6f, 0.35f}, {1.2f, -0.1f}}));
    fly.push_back(Smooth(kRig, kRotX, {{0, 0}, {0.3f, 18}, {1.2f, 24}}));
    // Wings beat ten times a second.
    std::vector<std::pair<float, float>> flap;
    for (int i = 0; i <= 24; ++i) flap.emplace_back(0.05f * static_cast<float>(i), i % 2 ? 65.0f : -10.0f);
    std::vector<CurveKey> left, right;
    for (const auto& [time, angle] : flap) {
      left.push_back({time, angle, 0, 0});
      right.push_back({time, -angle, 0, 0});
    }
    fly.push_back({"Rig/WingLeft", AnimatedProperty::RotationZ, engine::AnimationCurve(left)});
    fly.push_back({"Rig/WingRight", AnimatedProperty::RotationZ, engine::AnimationCurve(right)});
    c->clips = {Clip("Fly", 1.2, false, fly, {{1.2, "DestroyAtLast"}})};
    c->states = {State("Fly", "Fly")};
    c->defaultState = "Fly";
    return c;
  }();
  return controller;
}

}  // namespace app
