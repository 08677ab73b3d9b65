#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/RoundData.h"
#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/Component.h"
#include "platform/sdk/AnalyticsBackends.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/SceneTest.h"

namespace testing_support {

// The sample content, loaded once for every test that needs it.
const Managers::Level::ContentSet& SampleContent();

// A hand-made round for tests: `columns` seats per row, cells front row first, left to right,
// each a catalogue member template ("" for an empty seat). Couple ids follow the looks'
// numbering (crimson 0, coral 1, sky 2, navy 3, lemon 4, ...); special members get -1.
Managers::Level::RoundData Board(int columns, const std::vector<std::string>& cells, std::vector<int> frozen = {},
                                 std::vector<int> honey = {});

// An in-memory preference store made current for as long as a test runs; it outlives the world.
struct TestPreferences {
  storage::PreferenceStore preferences{std::string()};
  storage::ScopedCurrentPreferenceStore current{preferences};
};

// A component tests start routines on.
class RoutineOwner : public engine::Component {};

// A world holding the game scene's board (stadium builder, pools, level creation, effects,
// missions, sound), built from the sample content and stepped by hand.
class BoardTest : public TestPreferences, public SceneTest {
 protected:
  BoardTest();

  // Builds the round and glides nobody: members sit where level creation put them.
  void Build(const Managers::Level::RoundData& round);
  // Builds and lets every member glide into its seat.
  void BuildSeated(const Managers::Level::RoundData& round);
  Managers::Chair& ChairAt(int chairID);
  Person::MemberController* MemberAt(int chairID);
  // Runs a routine to its end (at most `maxFrames`), returning the frames it took.
  int RunToEnd(engine::Routine routine, int maxFrames = 600);
  // The sounds asked for since the last call.
  std::vector<std::string> Sounds();
  // Goals with large counts, so reports are counted and none ends the round.
  void CountReports();
  [[nodiscard]] int Reported(Managers::Mission::MissionType type,
                             Person::MemberColor color = Person::MemberColor::Colorless) const;
  [[nodiscard]] std::size_t PooledMembers() const;

  RoutineOwner* owner = nullptr;
  std::vector<Managers::Level::RoundData> rounds;  // keeps built rounds alive
  // What the analytics facade, kept from the boot scene in the game, sends to each back end.
  sdk::AnalyticsRecorder productReports;
  sdk::AnalyticsRecorder gameReports;

 private:
  sdk::LocalProductAnalytics _product{productReports, world.MainThread()};
  sdk::LocalGameAnalytics _game{gameReports};
  sdk::ScopedAnalyticsBackends _backends{_product, _game};
};

}  // namespace testing_support
