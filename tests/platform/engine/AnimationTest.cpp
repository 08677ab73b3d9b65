#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::AnimationCurve;

struct CurveCase {
  float time;
  float linear;
  float ease;
};

class CurveEvaluate : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluate, FollowsTheKeysAndHoldsPastTheEnds) {
  const auto linear = AnimationCurve::Linear(0, 0, 1, 2);
  const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(linear.Evaluate(GetParam().time), GetParam().linear, 1e-5f);
  EXPECT_NEAR(ease.Evaluate(GetParam().time), GetParam().ease, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, CurveEvaluate,
                         testing::Values(CurveCase{-1, 0, 0}, CurveCase{0, 0, 0}, CurveCase{0.25f, 0.5f, 0.15625f},
                                         CurveCase{0.5f, 1, 0.5f}, CurveCase{1, 2, 1}, CurveCase{3, 2, 1}));

TEST(Curve, EmptyCurveReadsZeroAndKeysAreSorted) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  const AnimationCurve unsorted({{1, 10, 0, 0}, {0, 0, 0, 0}});
  EXPECT_NEAR(unsorted.Evaluate(0.5f), 5, 1e-5f);
}

// Tangents are slopes per second: a segment twice as long bends twice as far. The value at a
// key's time is that key's, even where two keys share the time (a step).
TEST(Curve, TangentsScaleWithTheSegmentAndAKeyHoldsAtItsTime) {
  const AnimationCurve curve({{0, 0, 0, 0}, {0, 1, 0, 4}, {2, 1, 0, 0}, {2, 5, 0, 0}, {3, 5, 0, 0}});
  struct Point {
    float time;
    float value;
  };
  // From 0 to 2 the value is 1 + 4 d (1 - d/2)^2, d seconds into the segment.
  for (const Point point : {Point{-1, 0}, Point{0, 0}, Point{0.5f, 2.125f}, Point{1, 2}, Point{1.5f, 1.375f},
                            Point{2, 5}, Point{2.5f, 5}, Point{4, 5}}) {
    SCOPED_TRACE(point.time);
    EXPECT_NEAR(curve.Evaluate(point.time), point.value, 1e-5f);
  }
}

// A sampler keeps the segment it was last in; whatever it was, the value is the searched one:
// forward, backward, across a lap, on a key, over a span of zero length, and at the start of a
// curve that steps there (two keys at its first time).
TEST(Curve, ASegmentRememberedGivesTheSameValueAsTheSearch) {
  const std::vector<AnimationCurve> curves = {
      AnimationCurve({{0, 0, 1, 1}, {0.5f, 2, 0, 0}, {0.5f, 3, 0, 0}, {1, -1, 2, 2}, {2, 4, 0, 0}}),
      AnimationCurve({{0, 0, 0, 0}, {0, 1, 0, 0}, {2, 1, 0, 0}}),
  };
  for (std::size_t c = 0; c < curves.size(); ++c) {
    SCOPED_TRACE(c);
    const AnimationCurve& curve = curves[c];
    AnimationCurve::Sampler sampler(curve);
    for (const float time :
         {0.1f, 0.2f, 0.5f, 0.7f, 1.0f, 1.5f, 0.3f, 1.9f, 2.5f, -1.0f, 0.6f, 0.6f, 0.0f, 1.2f, 0.0f}) {
      SCOPED_TRACE(time);
      EXPECT_EQ(sampler(time), curve.Evaluate(time));
    }
  }
  EXPECT_EQ(curves[1].Evaluate(0), 0) << "the first key's value, not the step's";
}

// A time that is not a number gives the first key's value, on any curve.
TEST(Curve, ATimeThatIsNotANumberHoldsTheFirstKey) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const AnimationCurve& curve : {AnimationCurve({{1, 7, 0, 0}}), AnimationCurve::Linear(0, 2, 1, 3)}) {
    AnimationCurve::Sampler sampler(curve);
    EXPECT_EQ(curve.Evaluate(nan), curve.Keys().front().value);
    EXPECT_EQ(sampler(nan), curve.Keys().front().value);
  }
}

class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<std::string> events;
  void OnAnimationEvent(std::string_view function) override {
    events.push_back(std::string(function) + "@" + std::to_string(GetWorld().Time().FrameCount()));
  }
};

std::shared_ptr<engine::AnimatorController> KissController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips = {{"Idle", 1.0, true, {}, {}}, {"Kiss", 0.5, false, {{0.5, "CloseMember"}}, {}}};
  controller->parameters = {{"kiss", engine::ParameterKind::Trigger, 0}, {"kissType", engine::ParameterKind::Int, 0}};
  controller->states = {{"Idle", "Idle", 1, {}, {}}, {"Kiss", "Kiss", 1, {}, {}}};
  controller->transitions = {{"", "Kiss", {{"kiss", engine::ConditionMode::If, 0}}, false}, {"Kiss", "Idle", {}, true}};
  controller->defaultState = "Idle";
  return controller;
}

class AnimatorTest : public testing_support::SceneTest {
 protected:
  AnimatorTest() {
    auto& object = world.CreateObject("Model");
    animator = &object.AddComponent<engine::Animator>();
    log = &object.AddComponent<EventLog>();
    animator->SetController(KissController());
  }
  engine::Animator* animator;
  EventLog* log;
};

TEST_F(AnimatorTest, TriggerStartsTheClipAndItsEndEventFiresOnce) {
  RunFrames(1);
  animator->SetTrigger("kiss");
  RunFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Kiss");
  EXPECT_FALSE(animator->IsTriggerSet("kiss")) << "a transition uses its trigger up";
  RunFrames(40);
  // 0.5 s at 1/64 s per frame: the clip starts in frame 2 and reaches its end in frame 33.
  EXPECT_EQ(log->events, (std::vector<std::string>{"CloseMember@33"}));
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the exit transition follows the end";
}

TEST_F(AnimatorTest, SpeedScalesTheTimelineAndDisabledAnimatorsStand) {
  animator->SetSpeed(2);
  animator->SetTrigger("kiss");
  RunFrames(17);
  EXPECT_EQ(log->events, (std::vector<std::string>{"CloseMember@16"}));
  log->events.clear();
  animator->SetEnabled(false);
  animator->SetTrigger("kiss");
  RunFrames(40);
  EXPECT_TRUE(log->events.empty());
  EXPECT_TRUE(animator->IsTriggerSet("kiss"));
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndTriggersAreLogged) {
  animator->SetInteger("kissType", -2);
  EXPECT_EQ(animator->GetInteger("kissType"), -2);
  animator->SetInteger("notDeclared", 4);
  EXPECT_EQ(animator->GetInteger("notDeclared"), 4);
  animator->SetTrigger("kiss");
  animator->SetTrigger(engine::Animator::StringToHash("kiss"));
  EXPECT_EQ(animator->TriggerLog(), (std::vector<std::string>{"kiss", "kiss"}));
  EXPECT_EQ(engine::Animator::StringToHash("kiss"), engine::Animator::StringToHash(std::string("kiss")));
  EXPECT_NE(engine::Animator::StringToHash("kiss"), engine::Animator::StringToHash("kissType"));
}

TEST_F(AnimatorTest, LoopingClipWrapsAndFiresEachLap) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips = {{"Blink", 0.25, true, {{0.0, "Open"}, {0.125, "Shut"}}, {}}};
  controller->states = {{"Blink", "Blink", 1, {}, {}}};
  controller->defaultState = "Blink";
  animator->SetController(controller);
  RunFrames(32);  // 0.5 s: two laps
  EXPECT_EQ(log->events.size(), 4u);
}

// A model with a body and a head below it, and a controller whose clips move them: "Wave" raises
// the head over a second and tints the body; "Lean" and "LeanBack" hold the head aside; "Nod"
// tips it forward; "Still" has no tracks.
class PoseTest : public testing_support::SceneTest {
 protected:
  using Property = engine::AnimatedProperty;

  // The parts of one model: a hat sits on the head, which no clip moves itself.
  struct Model {
    engine::Animator* animator;
    engine::Transform* body;
    engine::Transform* head;
    engine::Transform* hat;
    engine::Renderer* bodyRenderer;
  };

  PoseTest() {
    const Model model = MakeModel("Model");
    head = model.head;
    hat = model.hat;
    bodyRenderer = model.bodyRenderer;
    animator = model.animator;
  }

  Model MakeModel(const std::string& name) {
    auto& model = world.CreateObject(name);
    model.GetTransform().SetLocalPosition({3, 0, 0});
    model.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& body = world.CreateObject("Body", &model.GetTransform());
    auto& headObject = world.CreateObject("Head", &body.GetTransform());
    headObject.GetTransform().SetLocalPosition({-0.0f, 2, 0});  // kept bit for bit by a clip that only turns it
    auto& hatObject = world.CreateObject("Hat", &headObject.GetTransform());
    hatObject.GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto* renderer = &body.AddComponent<engine::Renderer>();
    auto material = std::make_shared<engine::Material>();
    material->color = {0.5f, 0.5f, 0.5f, 1};
    renderer->SetSharedMaterial(material);
    if (!shared) shared = material;
    auto* modelAnimator = &model.AddComponent<engine::Animator>();
    modelAnimator->SetController(Controller());
    return {modelAnimator, &body.GetTransform(), &headObject.GetTransform(), &hatObject.GetTransform(), renderer};
  }

  static engine::AnimationTrack Track(std::string path, Property property, float from, float to) {
    return {std::move(path), property, AnimationCurve::Linear(0, from, 1, to)};
  }

  static std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Poses";
    c->clips = {{"Still", 1, true, {}, {}},
                {"Wave",
                 1,
                 true,
                 {},
                 {Track("Body/Head", Property::PositionY, 0, 1), Track("Body", Property::ColorR, 1, 2),
                  Track("Body", Property::Emission, 0, 1)}},
                {"Lean", 1, true, {}, {Track("Body/Head", Property::PositionX, 1, 1)}},
                {"LeanBack", 1, true, {}, {Track("Body/Head", Property::PositionX, -1, -1)}},
                {"Nod", 1, true, {}, {Track("Body/Head", Property::RotationX, 0, 30)}}};
    c->parameters = {{"wave", engine::ParameterKind::Trigger, 0},
                     {"lean", engine::ParameterKind::Trigger, 0},
                     {"still", engine::ParameterKind::Trigger, 0},
                     {"nod", engine::ParameterKind::Trigger, 0},
                     {"leanType", engine::ParameterKind::Int, 0}};
    c->states = {{"Still", "Still", 1, {}, {}},
                 {"Wave", "Wave", 1, {}, {}},
                 {"Lean", "Lean", 1, "leanType", {{-1, "LeanBack"}}},
                 {"Nod", "Nod", 1, {}, {}}};
    c->transitions = {{"", "Wave", {{"wave", engine::ConditionMode::If, 0}}, false, 0},
                      {"", "Lean", {{"lean", engine::ConditionMode::If, 0}}, false, 0.25f},
                      {"", "Still", {{"still", engine::ConditionMode::If, 0}}, false, 0.25f},
                      {"", "Nod", {{"nod", engine::ConditionMode::If, 0}}, false, 0}};
    c->defaultState = "Still";
    return c;
  }

  engine::Transform* head;
  engine::Transform* hat;
  engine::Renderer* bodyRenderer;
  std::shared_ptr<engine::Material> shared;
  engine::Animator* animator;
};

TEST_F(PoseTest, AClipSampledAtATimeGivesTheInterpolatedPose) {
  animator->Play("Wave");
  animator->Advance(0.25);
  EXPECT_NEAR(head->LocalPosition().y, 2.25f, 1e-5f) << "a position track adds to the rest position";
  const engine::Material* own = bodyRenderer->SharedMaterial();
  EXPECT_NEAR(own->color.r, 0.5f * 1.25f, 1e-5f) << "a colour track multiplies the rest colour";
  EXPECT_NEAR(own->GetFloat("_Emission"), 0.25f, 1e-5f);
  EXPECT_EQ(shared->color.r, 0.5f) << "tinting one model leaves the shared material alone";
  animator->Advance(0.5);
  EXPECT_NEAR(head->LocalPosition().y, 2.75f, 1e-5f);
}

TEST_F(PoseTest, ATransitionBlendsFromThePoseItLeaves) {
  animator->SetTrigger("lean");
  RunFrames(1);
  EXPECT_EQ(animator->CurrentClipName(), "Lean");
  EXPECT_GT(head->LocalPosition().x, 0);
  EXPECT_LT(head->LocalPosition().x, 0.5f) << "one frame into a 0.25 s cross-fade";
  RunFrames(16);
  EXPECT_NEAR(head->LocalPosition().x, 1, 1e-5f);
  animator->SetTrigger("still");
  RunFrames(4);
  EXPECT_GT(head->LocalPosition().x, 0.1f);
  EXPECT_LT(head->LocalPosition().x, 0.9f) << "half-way back to rest";
  RunFrames(16);
  EXPECT_EQ(head->LocalPosition(), (engine::Vec3{0, 2, 0})) << "a clip with no tracks returns its targets to rest";
}

// A cross-fade ends on the new clip's own values: what it leaves alone, on a target it moves or
// not, is back at rest exactly, and stays there while the clip plays.
TEST_F(PoseTest, ACrossFadeEndsExactlyOnTheNewClip) {
  animator->Play("Wave");
  RunFrames(20);
  ASSERT_GT(head->LocalPosition().y, 2.2f);
  animator->SetTrigger("lean");
  RunFrames(17);  // past the 0.25 s cross-fade
  for (int frame = 0; frame < 3; ++frame, RunFrames(1)) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(head->LocalPosition(), (engine::Vec3{1, 2, 0})) << "the head leans and no longer rises";
    EXPECT_EQ(bodyRenderer->SharedMaterial()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  }
}

TEST_F(PoseTest, ASelectorPicksTheVariantAsTheStateIsEntered) {
  struct Case {
    int leanType;
    const char* clip;
    float x;
  };
  for (const Case& c : {Case{0, "Lean", 1}, Case{-1, "LeanBack", -1}, Case{7, "Lean", 1}}) {
    SCOPED_TRACE(c.leanType);
    animator->SetInteger("leanType", c.leanType);
    animator->SetTrigger("lean");
    RunFrames(20);
    EXPECT_EQ(animator->CurrentStateName(), "Lean");
    EXPECT_EQ(animator->CurrentClipName(), c.clip);
    EXPECT_NEAR(head->LocalPosition().x, c.x, 1e-5f);
  }
}

// Animators made from one controller share what its names resolve to, never a pose or a value; a
// copy of a controller changed before it plays resolves its own names.
TEST_F(PoseTest, AnimatorsOfOneControllerKeepTheirOwnPoses) {
  auto& other = world.CreateObject("Other");
  auto& otherBody = world.CreateObject("Body", &other.GetTransform());
  auto& otherHead = world.CreateObject("Head", &otherBody.GetTransform());
  const std::shared_ptr<const engine::AnimatorController> controller = Controller();
  animator->SetController(controller);
  auto& second = other.AddComponent<engine::Animator>();
  second.SetController(controller);
  animator->Play("Wave");
  animator->SetInteger("leanType", -1);
  animator->Advance(0.5);
  second.Advance(0.5);
  EXPECT_NEAR(head->LocalPosition().y, 2.5f, 1e-5f);
  EXPECT_EQ(otherHead.GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "the second one stands still";
  EXPECT_EQ(second.GetInteger("leanType"), 0);

  auto copy = std::make_shared<engine::AnimatorController>(*controller);
  copy->clips[1].tracks = {Track("Body/Head", Property::PositionZ, 0, 1)};
  second.SetController(copy);
  second.Play("Wave");
  second.Advance(0.5);
  EXPECT_NEAR(otherHead.GetTransform().LocalPosition().z, 0.5f, 1e-5f);
  EXPECT_EQ(otherHead.GetTransform().LocalPosition().y, 0);
}

// A target destroyed under a playing animator is left alone; the others still move.
TEST_F(PoseTest, ATargetDestroyedWhilePlayingIsLeftAlone) {
  animator->Play("Wave");
  RunFrames(2);
  world.Destroy(head->Object());
  RunFrames(1);
  RunFrames(16);
  EXPECT_GT(bodyRenderer->SharedMaterial()->color.r, 0.5f) << "the body is still tinted";
}

// The pose waits for a look, but every way of looking sees the last frame's: a child's world
// position through the posed head, a world matrix, a material, and a front end about to draw.
TEST_F(PoseTest, EveryLookSeesThePoseOfTheLastFrame) {
  animator->Play("Wave");
  RunFrames(16);  // a quarter into the one-second clip
  const engine::Transform& model = head->Parent()->Parent()->Object().GetTransform();
  const engine::Vec3 raised = model.TransformPoint({0, 2.25f, 0});
  EXPECT_NEAR(glm::distance(hat->Position(), model.TransformPoint({0, 2.75f, 0})), 0, 1e-5f);
  RunFrames(16);
  EXPECT_NEAR(glm::distance(engine::Vec3(head->LocalToWorld()[3]), model.TransformPoint({0, 2.5f, 0})), 0, 1e-5f);
  EXPECT_NE(raised, head->Position());
  RunFrames(1);
  EXPECT_NEAR(bodyRenderer->SharedMaterial()->color.r, 0.5f * (1 + 33.0f / 64), 1e-5f);
  RunFrames(1);
  world.Poses().SettleAll();
  EXPECT_FALSE(animator->Pending()) << "the front end settles every pose before it draws";
  EXPECT_NEAR(head->LocalPosition().y, 2 + 34.0f / 64, 1e-5f);
}

// What a model shows after any run of frames is the same whether it was looked at every frame or
// only now and then: cross-fades begun, ended and cut short unseen, a jump to a state, a change
// of speed, and writes of gameplay's own to posed objects between frames.
struct UnseenCase {
  const char* name;
  std::vector<std::pair<int, std::string>> script;  // frame, what happens before it runs
  std::vector<int> looks;                           // frames after which the second model is looked at
  int frames;
};

class UnseenPose : public PoseTest, public testing::WithParamInterface<UnseenCase> {};

TEST_P(UnseenPose, EndsAsAModelLookedAtEveryFrame) {
  const Model seen = MakeModel("Seen");
  const Model unseen = MakeModel("Unseen");
  const auto apply = [](const Model& model, const std::string& what) {
    if (what == "wave" || what == "lean" || what == "still" || what == "nod") model.animator->SetTrigger(what);
    else if (what == "back") model.animator->SetInteger("leanType", -1);
    else if (what == "jump") model.animator->Play("Wave");
    else if (what == "fast") model.animator->SetSpeed(2.5f);
    else if (what == "push") model.head->SetLocalPosition(model.head->LocalPosition() + engine::Vec3{0, 0, 0.5f});
    else if (what == "squash") model.body->SetLocalScale({1, 0.5f, 1});
    else if (what == "paint") model.bodyRenderer->GetMaterial().color.g = 0.9f;
  };
  // Every value the animator writes, bit for bit.
  const auto values = [](const Model& model) {
    std::vector<std::uint32_t> bits;
    const auto add = [&bits](const auto& value) {
      const auto* words = reinterpret_cast<const std::uint32_t*>(&value);
      bits.insert(bits.end(), words, words + sizeof value / 4);
    };
    for (const engine::Transform* part : {model.body, model.head, model.hat}) {
      add(part->LocalPosition());
      add(part->LocalRotation());
      add(part->LocalScale());
    }
    const engine::Material& material = *model.bodyRenderer->SharedMaterial();
    add(material.color);
    add(material.GetFloat("_Emission", -1));
    return bits;
  };
  const UnseenCase& c = GetParam();
  for (int frame = 0; frame < c.frames; ++frame) {
    for (const auto& [at, what] : c.script)
      if (at == frame) {
        apply(seen, what);
        apply(unseen, what);
      }
    RunFrames(1);
    (void)values(seen);
    if (std::find(c.looks.begin(), c.looks.end(), frame) != c.looks.end()) (void)values(unseen);
  }
  EXPECT_EQ(values(unseen), values(seen));
  EXPECT_EQ(seen.animator->CurrentClipName(), unseen.animator->CurrentClipName());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, UnseenPose,
    testing::Values(
        UnseenCase{"CrossFadesUnseen", {{0, "jump"}, {10, "lean"}, {14, "still"}, {40, "wave"}, {44, "lean"}}, {}, 52},
        UnseenCase{"CrossFadesEndUnseen", {{0, "jump"}, {10, "lean"}, {14, "still"}, {40, "wave"}}, {}, 70},
        UnseenCase{"LooksDuringCrossFades", {{0, "jump"}, {10, "lean"}, {14, "still"}, {40, "wave"}}, {12, 15, 30}, 60},
        UnseenCase{"AFadeEndsUnseen", {{3, "lean"}}, {}, 30}, UnseenCase{"AClipUnseen", {{0, "jump"}}, {}, 20},
        UnseenCase{"ATurnUnseenLeavesThePositionBitForBit", {{2, "nod"}}, {}, 20},
        UnseenCase{"AFadeUnseenPutsBackWhatGameplayMoved",
                   {{0, "jump"}, {5, "lean"}, {30, "squash"}, {31, "paint"}, {33, "lean"}},
                   {},
                   60},
        UnseenCase{"WritesBetweenFrames",
                   {{0, "jump"}, {5, "push"}, {6, "lean"}, {9, "squash"}, {12, "paint"}, {20, "still"}, {41, "push"}},
                   {},
                   50},
        UnseenCase{
            "AVariantAJumpAndSpeed", {{1, "back"}, {3, "lean"}, {8, "jump"}, {9, "fast"}, {12, "still"}}, {10}, 40}),
    [](const testing::TestParamInfo<UnseenCase>& script) { return script.param.name; });

// Receivers of an animation event see the model as the frame before left it, as they always have:
// the frame that fires the event poses after its receivers ran.
class LookingReceiver : public engine::Component, public engine::AnimationEventReceiver {
 public:
  engine::Transform* head = nullptr;
  std::vector<float> heights;
  void OnAnimationEvent(std::string_view) override { heights.push_back(head->LocalPosition().y); }
};

TEST_F(PoseTest, AnEventsReceiversSeeThePoseTheFrameBeforeLeft) {
  auto controller = std::make_shared<engine::AnimatorController>(*Controller());
  controller->clips[1].loop = false;
  controller->clips[1].events = {{0.51, "Look"}};  // fired by the frame that goes from 32/64 s to 33/64 s
  animator->SetController(controller);
  auto& receiver = animator->GetObject().AddComponent<LookingReceiver>();
  receiver.head = head;
  animator->Play("Wave");
  RunFrames(40);
  EXPECT_EQ(receiver.heights, (std::vector<float>{2.5f}));
}

// A write of gameplay's own to a posed object between two frames stands until the next frame
// poses it, and an object two animators pose ends as the one that runs later left it.
TEST_F(PoseTest, WritesBetweenFramesAndASecondAnimatorKeepTheirOrder) {
  animator->Play("Wave");
  RunFrames(8);
  head->SetLocalPosition({0, 5, 0});
  RunFrames(0);
  EXPECT_EQ(head->LocalPosition(), (engine::Vec3{0, 5, 0})) << "the pose held back does not overwrite it later";
  RunFrames(1);
  EXPECT_NEAR(head->LocalPosition().y, 2 + 9.0f / 64, 1e-5f);

  auto leaning = std::make_shared<engine::AnimatorController>(*Controller());
  for (auto& clip : leaning->clips)
    for (auto& track : clip.tracks) track.path = "Head";
  auto& second = head->Parent()->Object().AddComponent<engine::Animator>();
  second.SetController(leaning);
  second.Play("Lean");
  // The second one's rest is the head as the first one posed it in the frame it starts.
  const auto leansFromFrameTen = [this] {
    EXPECT_EQ(head->LocalPosition().x, 1) << "the later animator writes last";
    EXPECT_NEAR(head->LocalPosition().y, 2 + 10.0f / 64, 1e-5f);
  };
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    world.Poses().SettleAll();
    leansFromFrameTen();
  }
  RunFrames(5);
  leansFromFrameTen();
}

// An animator that goes before anyone looked leaves its last pose on what stays; what it posed
// no longer waits on it.
TEST_F(PoseTest, AnAnimatorDestroyedUnseenLeavesItsLastPose) {
  animator->Play("Wave");
  RunFrames(10);
  world.Destroy(*animator);
  RunFrames(1);
  EXPECT_NEAR(head->LocalPosition().y, 2 + 10.0f / 64, 1e-5f);
  EXPECT_NEAR(bodyRenderer->SharedMaterial()->color.r, 0.5f * (1 + 10.0f / 64), 1e-5f);
  world.Poses().SettleAll();
}

}  // namespace
