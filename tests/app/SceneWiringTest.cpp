// Every reference a scene hands a component in code stands in for one an editor would have set: a
// reference left empty makes its user fall back silently (the drop height came from the wrong
// object once). Each scene is built as the game builds it, and every such reference is checked.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionSection.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelCreator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/match/MatchController.h"
#include "gameplay/members/MemberController.h"
#include "headless/HeadlessFrontEnd.h"
#include "screens/CVDFilter.h"
#include "screens/CameraMover.h"
#include "screens/CanvasManager.h"
#include "screens/EndLevelCanvasController.h"
#include "screens/InGameCanvasController.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "screens/StageCanvas.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

// One row of the table: a reference and the test for it. The check is a std::function so that rows
// about unrelated component types fit in one vector, and it returns text instead of a bool so that
// a failed comparison prints the cause.
struct Wire {
  // The part before the dot is quoted when the component is missing, and the whole name, its dot
  // replaced, becomes the test's name. It must therefore be unique in the table and hold just
  // letters, digits and underscores besides the dot.
  std::string name;  // "Component.field"
  // Empty when the reference is set; otherwise what is wrong.
  std::function<std::string(const engine::World&)> check;
};

// Pooled and hidden objects count too: they are wired before they are first shown.
template <typename T>
void CollectAll(const engine::Transform& transform, std::vector<const T*>& found) {
  // Appends to `found` without clearing it, so one vector can gather the components of several
  // roots. An object's own components come before those of its children.
  for (const T* component : transform.Object().GetComponents<T>()) found.push_back(component);
  for (const engine::Transform* child : transform.Children()) CollectAll(*child, found);
}

// Every instance of T in the world must hold a reference in the field `get` reads.
template <typename T, typename Get>
Wire Ref(std::string name, Get get) {
  // The name and the getter are captured by value because the check runs long after this call has
  // returned: the table is made when the tests are registered, and the world is handed in once a
  // game has been booted.
  return {name, [name, get](const engine::World& world) -> std::string {
            // The search starts from every root, so a component is found wherever it hangs in the
            // scene, and all its instances are judged, not just the first.
            std::vector<const T*> all;
            for (const engine::SceneObject* root : world.Roots()) CollectAll(root->GetTransform(), all);
            // Without this a scene lacking the component would pass, as the loop below would have
            // nothing to reject. For "Chair.honey" the text before the dot gives "no Chair in the
            // scene".
            if (all.empty()) return "no " + name.substr(0, name.find('.')) + " in the scene";
            // Stops at the first instance whose getter gives something false and names that
            // object. With several at fault, the others show up once the first has been wired.
            for (const T* component : all)
              if (!get(*component)) return "left empty on " + component->Label();
            // An empty string, the one result the test accepts.
            return {};
          }};
}

// The table of references to check. A new reference needs one row: the component type, the
// "Component.field" name and a lambda that reads the field. `auto&` binds to a const component, so
// a getter can look but not change the game. The name is plain text that nothing compares with the
// lambda, so a renamed field needs both edited together.
std::vector<Wire> GameSceneWires() {
  using namespace Managers;
  using Canvases::CanvasManager;
  // Rows that return the field itself rely on an unset reference testing as false. Lists need a
  // condition of their own: events and missionSections must hold at least one entry, and rooms
  // exactly two, so a LevelManager with one room is reported as left empty as well. Each row
  // becomes a separate test, so one missing reference doesn't hide the next, and the order of rows
  // carries no meaning.
  return {
      Ref<ChairManager>("ChairManager.cameraTransform", [](auto& c) { return c.cameraTransform; }),
      Ref<ChairManager>("ChairManager.cameraController", [](auto& c) { return c.cameraController; }),
      Ref<ChairManager>("ChairManager.chairPool", [](auto& c) { return c.chairPool; }),
      Ref<ChairManager>("ChairManager.monitorSection", [](auto& c) { return c.monitorSection; }),
      Ref<Chair>("Chair.sittingTransform", [](auto& c) { return c.sittingTransform; }),
      Ref<Chair>("Chair.selectedStyle", [](auto& c) { return c.selectedStyle; }),
      Ref<Chair>("Chair.honey", [](auto& c) { return c.honey; }),
      Ref<Chair>("Chair.renderer", [](auto& c) { return c.renderer; }),
      Ref<Person::MemberController>("MemberController.animator", [](auto& c) { return c.animator; }),
      Ref<Person::MemberController>("MemberController.iceObject", [](auto& c) { return c.iceObject; }),
      Ref<EffectManager>("EffectManager.correctEffect", [](auto& c) { return c.correctEffect; }),
      Ref<EffectManager>("EffectManager.wrongEffect", [](auto& c) { return c.wrongEffect; }),
      Ref<EffectManager>("EffectManager.selectCharacterEffect", [](auto& c) { return c.selectCharacterEffect; }),
      Ref<EffectManager>("EffectManager.memberSelectEffect", [](auto& c) { return c.memberSelectEffect; }),
      Ref<MonitorKissController>("MonitorKissController.room1", [](auto& c) { return c.room1; }),
      Ref<MonitorKissController>("MonitorKissController.room2", [](auto& c) { return c.room2; }),
      Ref<MonitorKissController>("MonitorKissController.queueSection", [](auto& c) { return c.queueSection; }),
      Ref<Camera::CameraMover>("CameraMover.cameraTransform", [](auto& c) { return c.cameraTransform; }),
      Ref<Camera::CameraMover>("CameraMover.monitorTransform", [](auto& c) { return c.monitorTransform; }),
      Ref<GameManager>("GameManager.cameraMover", [](auto& c) { return c.cameraMover; }),
      Ref<GameManager>("GameManager.stages", [](auto& c) { return c.stages; }),
      Ref<Level::LevelManager>("LevelManager.roundController", [](auto& c) { return c.roundController; }),
      Ref<Level::LevelManager>("LevelManager.monitorKissController", [](auto& c) { return c.monitorKissController; }),
      Ref<Level::LevelManager>("LevelManager.matchController", [](auto& c) { return c.matchController; }),
      Ref<Level::LevelManager>("LevelManager.cupidCharacter", [](auto& c) { return c.cupidCharacter; }),
      Ref<Level::LevelManager>("LevelManager.chick", [](auto& c) { return c.chick; }),
      Ref<Level::LevelManager>("LevelManager.rooms", [](auto& c) { return c.rooms.size() == 2; }),
      Ref<Level::RoundController>("RoundController.levelCreator", [](auto& c) { return c.levelCreator; }),
      Ref<Level::RoundController>("RoundController.memberFiller", [](auto& c) { return c.memberFiller; }),
      Ref<Level::RoundController>("RoundController.cameraMover", [](auto& c) { return c.cameraMover; }),
      Ref<Level::RoundController>("RoundController.powerUpController", [](auto& c) { return c.powerUpController; }),
      Ref<Level::RoundController>("RoundController.lightTransform", [](auto& c) { return c.lightTransform; }),
      Ref<Level::LevelCreator>("LevelCreator.memberControllerPool", [](auto& c) { return c.memberControllerPool; }),
      Ref<MatchController>("MatchController.memberFiller", [](auto& c) { return c.memberFiller; }),
      Ref<MatchController>("MatchController.monitorKissController", [](auto& c) { return c.monitorKissController; }),
      Ref<LevelEvent::EventManager>("EventManager.matchController", [](auto& c) { return c.matchController; }),
      Ref<LevelEvent::EventManager>("EventManager.events", [](auto& c) { return !c.events.empty(); }),
      Ref<Mission::MissionManager>("MissionManager.memberFiller", [](auto& c) { return c.memberFiller; }),
      Ref<Mission::MissionManager>("MissionManager.eggObject", [](auto& c) { return c.eggObject; }),
      Ref<Mission::MissionManager>("MissionManager.coalObject", [](auto& c) { return c.coalObject; }),
      Ref<Mission::MissionManager>("MissionManager.missionSections",
                                   [](auto& c) { return !c.missionSections.empty(); }),
      Ref<Mission::MissionSection>("MissionSection.missionImage", [](auto& c) { return c.missionImage; }),
      Ref<Mission::MissionSection>("MissionSection.missionText", [](auto& c) { return c.missionText; }),
      Ref<Sound::PlaylistManager>("PlaylistManager.source1", [](auto& c) { return c.source1; }),
      Ref<Sound::PlaylistManager>("PlaylistManager.source2", [](auto& c) { return c.source2; }),
      Ref<Sound::PlaylistManager>("PlaylistManager.idleClip", [](auto& c) { return c.idleClip != nullptr; }),
      Ref<Sound::SFXManager>("SFXManager.mySource", [](auto& c) { return c.mySource; }),
      Ref<CanvasManager>("CanvasManager.inGameCanvasController", [](auto& c) { return c.inGameCanvasController; }),
      Ref<CanvasManager>("CanvasManager.endLevelCanvasController", [](auto& c) { return c.endLevelCanvasController; }),
      Ref<CanvasManager>("CanvasManager.stageCanvasController", [](auto& c) { return c.stageCanvasController; }),
      Ref<Canvases::StageCanvas>("StageCanvas.goldText", [](auto& c) { return c.goldText; }),
      Ref<Canvases::StageCanvas>("StageCanvas.heartText", [](auto& c) { return c.heartText; }),
      Ref<Canvases::StageCanvas>("StageCanvas.extraMoveUI", [](auto& c) { return c.extraMoveUI; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.modeText", [](auto& c) { return c.modeText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.modeInfoText",
                                            [](auto& c) { return c.modeInfoText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.roundText", [](auto& c) { return c.roundText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.roundNumberText",
                                            [](auto& c) { return c.roundNumberText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.goalText", [](auto& c) { return c.goalText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.eventText", [](auto& c) { return c.eventText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.kissCounterTransform",
                                            [](auto& c) { return c.kissCounterTransform; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.parent", [](auto& c) { return c.parent; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.comboSection",
                                            [](auto& c) { return c.comboSection; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.comboText", [](auto& c) { return c.comboText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.kissText", [](auto& c) { return c.kissText; }),
      Ref<Canvases::InGameCanvasController>("InGameCanvasController.settingsButton",
                                            [](auto& c) { return c.settingsButton; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.successUI",
                                              [](auto& c) { return c.successUI; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.failureUI",
                                              [](auto& c) { return c.failureUI; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.extraMoveUI",
                                              [](auto& c) { return c.extraMoveUI; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.extraHealthUI",
                                              [](auto& c) { return c.extraHealthUI; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.getGoldText",
                                              [](auto& c) { return c.getGoldText; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.extraHealthAmountWithGoldText",
                                              [](auto& c) { return c.extraHealthAmountWithGoldText; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.goldForExtraHealthAmountText",
                                              [](auto& c) { return c.goldForExtraHealthAmountText; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.extraHealthAmountWithAdText",
                                              [](auto& c) { return c.extraHealthAmountWithAdText; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.goldForExtraMoveAmountText",
                                              [](auto& c) { return c.goldForExtraMoveAmountText; }),
      Ref<Canvases::EndLevelCanvasController>("EndLevelCanvasController.extraMoveAmountText",
                                              [](auto& c) { return c.extraMoveAmountText; }),
      Ref<::CVDFilter>("CVDFilter.postProcessVolume", [](auto& c) { return c.postProcessVolume; }),
  };
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Wire.
// Without it a row would be printed as the raw bytes of the struct.
void PrintTo(const Wire& wire, std::ostream* out) { *out << wire.name; }

// Shares one booted game among the tests of a suite, since booting again for each row of the table
// would be slow. The tests must therefore only read the world: a change made by one would be seen
// by those that run after it.
class SceneWiringTest : public testing::TestWithParam<Wire> {
 protected:
  // Runs once per suite, and there are two: googletest files the parameterized rows under
  // "GameScene/SceneWiringTest" and the TEST_F below under "SceneWiringTest". Each gets its own
  // folder and game, which is why both pointers are assigned anew here instead of being filled
  // once.
  static void SetUpTestSuite() {
    // The folder has to exist before the settings can take its path, and it must outlive the front
    // end that uses it.
    data = new testing_support::TestDataFolder;
    app::GameSettings settings;
    settings.seed = 1;
    settings.dataDir = data->Path();
    frontEnd = new headless::HeadlessFrontEnd(settings, 60);
    // The front end is already stored in the static pointer, so if the boot fails and this returns
    // early, the tear-down still deletes it.
    ASSERT_TRUE(frontEnd->Boot());
    frontEnd->RunFrames(2);  // scene 0 hands over to the game scene
  }
  static void TearDownTestSuite() {
    // The game goes before its folder, the reverse of the set-up, so the front end's destructor
    // runs while the folder object still exists.
    delete frontEnd;
    delete data;
  }
  // `inline` lets the statics be defined inside the class, with no separate definition below.
  // Starting as null keeps the deletes harmless if the set-up stops before filling them.
  static inline testing_support::TestDataFolder* data = nullptr;
  static inline headless::HeadlessFrontEnd* frontEnd = nullptr;
};

TEST_P(SceneWiringTest, ReferenceIsSet) {
  const engine::World& world = frontEnd->GetGame().World();
  // Fatal, because in another scene the rows would report missing components, many failures that
  // hide the single cause.
  ASSERT_EQ(world.ActiveSceneIndex(), 1) << "the game scene did not load";
  // Comparing with an empty string makes googletest print the check's own message, such as "left
  // empty on" and the object's label.
  EXPECT_EQ(GetParam().check(world), "") << GetParam().name;
}

// Names each test after its row, so a failure or a test filter shows the reference instead of an
// index.
INSTANTIATE_TEST_SUITE_P(GameScene, SceneWiringTest, testing::ValuesIn(GameSceneWires()),
                         [](const testing::TestParamInfo<Wire>& row) {
                           // A copy, because the row is const and its own name keeps the dot that
                           // the missing-component message cuts at.
                           std::string name = row.param.name;
                           // googletest accepts only letters, digits and underscores in a
                           // parameterized test's name, so "Chair.honey" becomes "Chair_honey".
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

// The camera the stadium drops members from is the one the rig carries, not a look-alike.
TEST_F(SceneWiringTest, TheStadiumDropsMembersFromTheRigsCamera) {
  // A TEST_F on the parameterized fixture works as long as the body doesn't call GetParam(), since
  // no row is attached to it.
  const auto* chairs = Managers::ChairManager::Instance();
  const auto* rig = frontEnd->GetGame().World().FindFirst<Managers::Camera::CameraMover>();
  // Both pointers are dereferenced on the next line, so a missing manager or rig has to end the
  // test here.
  ASSERT_TRUE(chairs && rig);
  // Compares the addresses. The table's rows for these two fields pass for any camera that is set,
  // even two different ones; this test requires both to be the same object.
  EXPECT_EQ(chairs->cameraTransform, rig->cameraTransform);
}

}  // namespace
