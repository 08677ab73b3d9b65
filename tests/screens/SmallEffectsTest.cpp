// The small effects: the fall-in-love particle's flight to a moving target, the slider's value
// label, and the kiss that moves to two points and goes.
#include <gtest/gtest.h>

#include "gameplay/board/EffectManager.h"
#include "platform/engine/Culture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "screens/effects/FallInLoveEffectController.h"
#include "screens/effects/KissSliderFillUI.h"
#include "screens/effects/SliderControllerMagnitude.h"
#include "tests/support/BoardWorld.h"

namespace {

using engine::Vec3;

// The owner gives a test something to start a routine on when the effect only hands the routine
// over, as the particle's Go and the effect manager's send do. The kiss tests leave it alone,
// because SetDataAndMove sets off the movement itself.
class SmallEffects : public testing_support::SceneTest {
 protected:
  SmallEffects() { owner = &world.CreateObject("Owner").AddComponent<testing_support::RoutineOwner>(); }
  testing_support::RoutineOwner* owner = nullptr;
};

// Each axis has its own small tolerance, since positions come out of float steps. The position
// read here is the world one: in the effect manager test the particle hangs under an object at x =
// 1 and is expected at x = 2.
void ExpectAt(const engine::SceneObject& object, Vec3 expected) {
  const Vec3 at = object.GetTransform().Position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

TEST_F(SmallEffects, ParticleFollowsItsMovingTargetAndGoesWhenItArrives) {
  auto& target = world.CreateObject("Chair");
  auto& particle = world.CreateObject("Particle");
  auto& effect = particle.AddComponent<FallInLoveEffectController>();
  effect.time = 0.5f;  // 32 frames
  owner->StartRoutine(effect.Go(&target));
  // The loop stops one frame short of the 32, so the last step can be given a target that has
  // jumped. The target moves before the frame runs, so that frame's step already sees the new
  // place.
  for (int frame = 1; frame <= 31; ++frame) {
    target.GetTransform().SetPosition({static_cast<float>(frame), 0, 0});  // it moves every frame
    RunFrames(1);
  }
  // Each step heads for the target where it is in that frame: frame 32 starts at the target of
  // frame 31, and takes 32/32 of the way.
  target.GetTransform().SetPosition({40, 2, 0});
  // This is the landing frame. The position has to be read now, as the particle is gone after the
  // next frame.
  RunFrames(1);
  ExpectAt(particle, {40, 2, 0});
  RunFrames(1);
  // Gone, not merely marked: the object itself may already be freed, so only the world is asked.
  EXPECT_EQ(world.FindByPath("Particle"), nullptr);
}

TEST_F(SmallEffects, ParticleWithNoTimeGoesAtOnce) {
  auto& target = world.CreateObject("Chair");
  target.GetTransform().SetPosition({5, 0, 0});
  auto& particle = world.CreateObject("Particle");
  auto& effect = particle.AddComponent<FallInLoveEffectController>();
  // With no flight time there is no fraction of the way to work out, so one frame must be enough
  // to finish and remove the particle.
  effect.time = 0;
  // The handle turns false once the object is destroyed. The plain reference cannot be asked that,
  // because it would dangle.
  engine::Ref<engine::SceneObject> handle = &particle;
  owner->StartRoutine(effect.Go(&target));
  RunFrames(1);
  EXPECT_FALSE(handle);
}

TEST_F(SmallEffects, EffectManagerSendsTheParticleFromAChairAndWaitsForItsLanding) {
  testing_support::TestPreferences preferences;
  auto& effects = world.CreateObject("Effects").AddComponent<Managers::EffectManager>();
  // The function builds the root of each copy, here with a flight of 0.25 s, which is 16 frames.
  // The manager holds only a pointer to the template, so the template has to outlive the routine
  // that copies it.
  const engine::Template particle(
      "Particle", [](engine::SceneObject& root) { root.AddComponent<FallInLoveEffectController>().time = 0.25f; });
  effects.fallInLoveEffectController = &particle;
  auto& from = world.CreateObject("From");
  from.GetTransform().SetPosition({1, 0, 0});
  auto& to = world.CreateObject("To");
  to.GetTransform().SetPosition({3, 0, 0});
  const auto handle = owner->StartRoutine(effects.SendParticleToFallInLoveChair(from.GetTransform(), &to));
  // No frame has run yet, so this also shows that starting a routine runs it at once up to its
  // first wait. It is an ASSERT because the first child is read below.
  ASSERT_EQ(from.GetTransform().Children().size(), 1u) << "the copy is made under the start";
  // Eight of the 16 frames are half the way: 1 + (3 - 1) * 8 / 16 = 2.
  RunFrames(8);
  ExpectAt(from.GetTransform().Children()[0]->Object(), {2, 0, 0});
  EXPECT_TRUE(owner->IsRoutineRunning(handle));
  // Eight frames finish the flight, and two more leave room for the copy to go and for the waiting
  // routine to notice it and end.
  RunFrames(10);
  EXPECT_FALSE(owner->IsRoutineRunning(handle));
  EXPECT_TRUE(from.GetTransform().Children().empty());
}

TEST_F(SmallEffects, SliderLabelShowsTwoDecimalsInTheDevicesCulture) {
  auto& object = world.CreateObject("Slider");
  auto& slider = object.AddComponent<engine::UiSlider>();
  auto& label = world.CreateObject("Label", &object.GetTransform()).AddComponent<engine::UiText>();
  auto& magnitude = object.AddComponent<SliderControllerMagnitude>();
  magnitude.slider = &slider;
  magnitude.valueLabel = &label;
  // The value is set before any frame has run and WhenValueChange is not called, so the label's
  // first text must come from the component's own start.
  slider.SetValue(0.5f);
  RunFrames(1);
  EXPECT_EQ(label.text, "0.50") << "written before the first frame";
  struct Case {
    float value;
    engine::Culture culture;
    const char* text;
  };
  // 0.125 is exact in binary and so a true tie between 0.12 and 0.13. The label must round it up,
  // where rounding half to even would give 0.12. The Turkish row checks the decimal comma.
  for (const Case& row :
       {Case{1, engine::Culture::EnglishUs(), "1.00"}, Case{0.125f, engine::Culture::EnglishUs(), "0.13"},
        Case{0.5f, engine::Culture::Turkish(), "0,50"}}) {
    SCOPED_TRACE(row.text);
    engine::Culture::SetCurrent(row.culture);
    slider.SetValue(row.value);
    // The handler is called by hand, because nothing here connects it to the slider's change.
    magnitude.WhenValueChange();
    EXPECT_EQ(label.text, row.text);
  }
  // The current culture is shared by the whole process, so it is put back for the tests that
  // follow. A failed EXPECT does not leave the test, so this line is still reached.
  engine::Culture::SetCurrent(engine::Culture::EnglishUs());
}

TEST_F(SmallEffects, KissMovesToBothPointsWithAPauseBetweenAndGoes) {
  auto& kiss = world.CreateObject("Kiss");
  auto& fill = kiss.AddComponent<UI::KissSliderFillUI>();
  fill.firstDestinationTime = 0.25f;  // 16 frames
  fill.lastDestinationTime = 0.5f;    // 32 frames
  fill.waitTime = 1;
  // The total is 0.25 + 0.5 + 1, so waitTime counts here even though the pause in the movement
  // does not use it.
  EXPECT_FLOAT_EQ(fill.TopTime(), 1.75f);
  engine::Ref<engine::SceneObject> handle = &kiss;
  fill.SetDataAndMove({4, 0, 0}, {4, 8, 0});
  RunFrames(8);
  ExpectAt(kiss, {2, 0, 0});  // halfway
  RunFrames(8);
  ExpectAt(kiss, {4, 0, 0});
  RunFrames(12);  // the fixed 0.2 s pause (13 frames), not waitTime
  ExpectAt(kiss, {4, 0, 0});
  // 28 frames have passed. One more ends the pause, which is 0.2 * 64 = 12.8 rounded up to 13, and
  // the remaining 32 are the second move.
  RunFrames(33);
  ExpectAt(kiss, {4, 8, 0});
  RunFrames(2);
  EXPECT_FALSE(handle);
}

TEST_F(SmallEffects, KissWithNoMoveTimesStaysPutPausesAndGoes) {
  auto& kiss = world.CreateObject("Kiss");
  kiss.GetTransform().SetPosition({1, 1, 1});
  auto& fill = kiss.AddComponent<UI::KissSliderFillUI>();
  // A move of no length is skipped and does not jump to its end, so the kiss must stay at its
  // starting point, away from both destinations.
  fill.firstDestinationTime = fill.lastDestinationTime = 0;
  engine::Ref<engine::SceneObject> handle = &kiss;
  fill.SetDataAndMove({4, 0, 0}, {4, 8, 0});
  // Twelve frames are still inside the 13-frame pause, and the three after them go past its end.
  RunFrames(12);
  ASSERT_TRUE(handle);
  ExpectAt(kiss, {1, 1, 1});
  RunFrames(3);
  EXPECT_FALSE(handle) << "gone after the 0.2 s pause";
}

}  // namespace
