#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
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

class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<std::string> events;
  void OnAnimationEvent(std::string_view function) override {
    events.push_back(std::string(function) + "@" + std::to_string(GetWorld().Time().FrameCount()));
  }
};

std::shared_ptr<engine::AnimatorController> KissController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips = {{"Idle", 1.0, true, {}}, {"Kiss", 0.5, false, {{0.5, "CloseMember"}}}};
  controller->parameters = {{"kiss", engine::ParameterKind::Trigger, 0}, {"kissType", engine::ParameterKind::Int, 0}};
  controller->states = {{"Idle", "Idle", 1}, {"Kiss", "Kiss", 1}};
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
  controller->clips = {{"Blink", 0.25, true, {{0.0, "Open"}, {0.125, "Shut"}}}};
  controller->states = {{"Blink", "Blink", 1}};
  controller->defaultState = "Blink";
  animator->SetController(controller);
  RunFrames(32);  // 0.5 s: two laps
  EXPECT_EQ(log->events.size(), 4u);
}

}  // namespace
