/*
 * Builds the developer scene, directly into a test world or through the demo-scene script command,
 * and checks its seating, taps, sounds and size. The fixture lays out 3 by 4 seats, runs one frame
 * and empties the audio queue. Tests then tap objects through the pointer router and read back the
 * stadium's counters and the clips queued since the last drain. That queue is shared and reading
 * it empties it, so each list of sounds covers just the taps since the previous one.
 */
#include "app/DevScene.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/DevMember.h"
#include "app/DevStadium.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ParticleBurst.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Ui.h"
#include "tests/support/SceneTest.h"

namespace {

class DevSceneTest : public testing_support::SceneTest {
 protected:
  DevSceneTest() {
    stadium = app::DevScene::Build(world, {3, 4}).GetComponent<app::DevStadium>();
    // The components get their first frame before any tap, and the drain after it drops whatever
    // start-up queued.
    RunFrames(1);
    (void)engine::AudioOutput::Drain();
  }

  // Two members of one couple, and one of another.
  void PickMembers(app::DevMember*& first, app::DevMember*& partner, app::DevMember*& stranger) {
    const auto members = world.FindAll<app::DevMember>();
    first = members.front();
    for (app::DevMember* member : members) {
      if (member == first) continue;
      if (member->coupleId == first->coupleId) partner = member;
      else stranger = member;
    }
    // ASSERT_TRUE returns from its function and so needs one that returns void, which is why the
    // picks leave through reference parameters.
    ASSERT_TRUE(partner && stranger);
  }

  // Returns the clip names in queue order and empties the queue, so a second call in a row gives
  // an empty list.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const auto& sound : engine::AudioOutput::Drain()) names.push_back(sound.clip);
    return names;
  }

  app::DevStadium* stadium = nullptr;
};

// 3 x 4 seats hold 12 members, which make 6 couples of exactly two.
TEST_F(DevSceneTest, SeatsCouplesInPairsOfOneColour) {
  std::map<int, std::vector<const app::DevMember*>> couples;
  for (const app::DevMember* member : world.FindAll<app::DevMember>()) couples[member->coupleId].push_back(member);
  ASSERT_EQ(couples.size(), 6u);
  for (const auto& [id, pair] : couples) {
    ASSERT_EQ(pair.size(), 2u) << "couple " << id;
    EXPECT_EQ(pair[0]->body->SharedMaterial()->color, pair[1]->body->SharedMaterial()->color);
    EXPECT_NE(pair[0]->GetObject().GetComponent<engine::BoxCollider>(), nullptr);
  }
}

// 5 x 6 seats hold 30 members, or 15 pairs, more than there are colours. Couple ids are then
// shared by several pairs, so an id may have 4 members or more, but the number stays even and
// nobody is left without a partner.
TEST(DevSceneLooks, WithMoreSeatsThanLooksACoupleIsEveryMemberOfAColour) {
  engine::World world;
  app::DevScene::Build(world, {5, 6});
  std::map<int, int> members;
  std::map<int, engine::Color> looks;
  for (const app::DevMember* member : world.FindAll<app::DevMember>()) {
    ++members[member->coupleId];
    // emplace leaves an existing entry alone and returns it, so each later member is compared with
    // the first colour seen for its couple.
    const auto [look, added] = looks.emplace(member->coupleId, member->body->SharedMaterial()->color);
    EXPECT_EQ(look->second, member->body->SharedMaterial()->color);
  }
  EXPECT_EQ(looks.size(), app::DevScene::kCoupleColors.size());
  for (const auto& [id, count] : members) EXPECT_EQ(count % 2, 0) << "couple " << id;
  EXPECT_NE(world.FindFirst<engine::Camera>(), nullptr);
  EXPECT_NE(world.FindFirst<engine::Light>(), nullptr);
  EXPECT_NE(world.FindByPath("DevStadium/DevCanvas/BottomPanel/PlayButton"), nullptr);
}

TEST_F(DevSceneTest, TwoTapsOnACoupleMatchWithBurstsAndSounds) {
  app::DevMember *first = nullptr, *partner = nullptr, *stranger = nullptr;
  PickMembers(first, partner, stranger);
  engine::PointerRouter::Tap(first->GetObject());
  EXPECT_TRUE(first->Selected());
  engine::PointerRouter::Tap(partner->GetObject());
  EXPECT_FALSE(first->Selected());
  EXPECT_EQ(stadium->Matches(), 1);
  EXPECT_EQ(world.FindAll<engine::ParticleBurst>().size(), 2u);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Blob", "Correct", "KissHornyCorrect"}));

  // The member just matched can be tapped again. Paired with a stranger it leaves the match count
  // at 1.
  engine::PointerRouter::Tap(first->GetObject());
  engine::PointerRouter::Tap(stranger->GetObject());
  EXPECT_EQ(stadium->Matches(), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Blob", "Wrong"}));
}

TEST_F(DevSceneTest, TheSoundSwitchMutesBothMixersAndTheButtonCounts) {
  // A single tap must bring both volumes to 0, so the switch has to start in the on position.
  auto* sound = world.FindByPath("DevStadium/DevCanvas/BottomPanel/Sound")->GetComponent<engine::UiToggle>();
  engine::PointerRouter::Tap(sound->GetObject());
  EXPECT_EQ(stadium->musicMixer.Volume(), 0);
  EXPECT_EQ(stadium->effectsMixer.Volume(), 0);
  engine::PointerRouter::Tap(*world.FindByPath("DevStadium/DevCanvas/BottomPanel/PlayButton"));
  EXPECT_EQ(stadium->Presses(), 1);
}

struct CommandCase {
  const char* script;
  int code;
  std::size_t members;
};

class DevSceneCommandTest : public testing::TestWithParam<CommandCase> {};

// The command is the desktop's; a headless host runs it the same way.
TEST_P(DevSceneCommandTest, BuildsTheAskedSizeOrSaysWhy) {
  headless::HeadlessFrontEnd host(app::GameSettings{}, 60);
  app::ScriptCommands commands = app::ScriptCommands::Default();
  // The command must be in the set before the set is moved into the runner.
  commands.Add(app::DevSceneCommand());
  std::ostringstream out, err;
  app::ScriptRunner runner(host, std::move(commands), out, err);
  std::istringstream script(GetParam().script);
  EXPECT_EQ(runner.Run(script), GetParam().code) << err.str();
  EXPECT_EQ(host.GetGame().World().FindAll<app::DevMember>().size(), GetParam().members);
}

// Without numbers the command seats 30 members, and "2 3" seats 2 x 3 = 6. A single number, a zero
// or a word ends the script with code 1 and leaves no member in the world.
const CommandCase kCommands[] = {
    {"demo-scene\nframes 1\n", 0, 30},
    {"demo-scene 2 3\nframes 1\n", 0, 6},
    {"demo-scene 2\n", 1, 0},
    {"demo-scene 0 3\n", 1, 0},
    {"demo-scene 2 x\n", 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Scripts, DevSceneCommandTest, testing::ValuesIn(kCommands));

}  // namespace
