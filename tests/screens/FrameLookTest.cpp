// The colour mixer of the drawn frame: the stage's own profile during a level, then the
// colour-vision profile, and the identity when neither applies.
#include "app/FrameLook.h"

#include <gtest/gtest.h>

#include "gameplay/level/LevelManager.h"
#include "screens/CVDFilter.h"
#include "tests/screens/ScreenWorld.h"

namespace {

// Sets the level's post-process state and the colour-vision profile on the shared managers, then
// compares the matrix the frame would use with the stage profile, the vision profile or the two
// composed. The managers keep their state from step to step, so each expectation rests on the
// changes made before it.
class FrameLook : public testing_support::ScreenWorld {
 protected:
  static void ExpectNear(const engine::ColorMatrix& actual, const engine::ColorMatrix& expected) {
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(actual[row][column], expected[row][column], 1e-6f) << row << "," << column;
  }
  const engine::ColorMatrix& Vision(int mode) { return CVDFilter::Instance()->profiles.at(mode)->colorMatrix; }
  const engine::ColorMatrix& StageProfile(const std::string& name) {
    return testing_support::SampleContent().catalogue.postProcessProfiles.at(name).colorMatrix;
  }
};

TEST_F(FrameLook, TheStageProfileAppliesDuringALevelAndTheVisionProfileOverIt) {
  const auto& content = testing_support::SampleContent();
  auto& levels = *Managers::Level::LevelManager::Instance();
  ExpectNear(app::FrameColorMatrix(content), engine::kIdentityColorMatrix);

  CVDFilter::Instance()->ChangeProfile(CVDFilter::ColorType::Achromatopsia);
  const engine::ColorMatrix grey = app::FrameColorMatrix(content);
  // Equal rows make the three output channels the same weighted sum of the input, which is what
  // turns the picture grey.
  for (int row = 1; row < 3; ++row)
    for (int column = 0; column < 3; ++column) EXPECT_FLOAT_EQ(grey[row][column], grey[0][column]);

  levels.postProcessVolumeEnabled = true;
  levels.postProcessProfile = "profile_night";
  CVDFilter::Instance()->ChangeProfile(CVDFilter::ColorType::Deuteranopia);
  // The vision matrix is the first argument and the stage's the second; index 3 in the profile
  // list is Deuteranopia.
  ExpectNear(app::FrameColorMatrix(content), engine::Compose(Vision(3), StageProfile("profile_night")));
  CVDFilter::Instance()->ChangeProfile(CVDFilter::ColorType::Default);
  ExpectNear(app::FrameColorMatrix(content), StageProfile("profile_night"));

  levels.postProcessVolumeEnabled = false;  // the level ended: the stage's look goes with it
  ExpectNear(app::FrameColorMatrix(content), engine::kIdentityColorMatrix);
  levels.postProcessVolumeEnabled = true;
  // The volume is on but the catalogue has no such name, so the look falls back to the identity.
  // The vision profile is still Default and adds nothing.
  levels.postProcessProfile = "no_such_profile";
  ExpectNear(app::FrameColorMatrix(content), engine::kIdentityColorMatrix);
}

}  // namespace
