/*
 * Checks one round for settings that cannot work or that probably play differently than meant, and
 * adds what it finds to the file's issues. CheckRound builds a short-lived RoundCheck, whose
 * constructor works out the board size once, and Run then goes through board, groups, marks,
 * goals, tutorial and pools. The checks share only that size and the issue list and pass no
 * results to each other, so their order decides just the order of messages. Many of them split on
 * random seating, where the hand-made arrangement is left out of account.
 */
#include "gameplay/level/content/RoundCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gameplay/board/StadiumSize.h"
#include "gameplay/level/ChairNumbering.h"
#include "gameplay/level/RoundLayout.h"
#include "gameplay/level/content/ColourDifference.h"
#include "gameplay/level/content/JsonPath.h"
#include "gameplay/members/CoupleId.h"

namespace Managers::Level::ContentChecks {
namespace {

using Mission::MissionType;
using Person::kCupidCoupleId;
using Person::kNoCoupleId;
using Person::MemberColor;
using Person::MemberType;
using Tutorial::TutorialType;

// Couples of one round whose looks differ less than this (CIEDE2000) are too easily confused.
constexpr double kLeastCoupleColourDifference = 20;

// The checks of one round, with what they share worked out once.
class RoundCheck {
 public:
  // Keeps references to everything but the path, so the arguments must outlive the object;
  // CheckRound uses it within a single statement.
  RoundCheck(const ContentCheck& check, const RoundData& round, const LevelData& level, FileIssues& issues,
             std::string path)
      : _check(check),
        _round(round),
        _level(level),
        _issues(issues),
        _path(std::move(path)),
        _columns(ColumnCount(round)),
        _rows(BuiltRowCount(round)),
        _grid(EditorGridSize(round)) {}

  void Run() {
    if (!std::isfinite(_round.lightRotation.x) || !std::isfinite(_round.lightRotation.y) ||
        !std::isfinite(_round.lightRotation.z))
      _issues.Error(Field("lightRotation"), "angles must be finite");
    // A number outside the enumeration can get this far because the reader takes enum numbers as
    // they stand. CheckTutorial's switch then matches no case, so this stays the only message
    // about it.
    if (!IsKnownValue(_round.tutorialType))
      _issues.Error(Field("tutorialType"), OutOfRange("tutorial type", _round.tutorialType));
    CheckBoard();
    CheckGroups();
    CheckMarks("FrozenList", "frozenCharacters", _round.frozenCharacters, _round.FrozenList, _round.frozenChairNumbers);
    CheckMarks("HoneyChairList", "honeyChairs", _round.honeyChairs, _round.HoneyChairList, _round.honeyChairNumbers);
    CheckMissions();
    CheckTutorial();
    CheckPools();
  }

 private:
  std::string Field(std::string_view name) const { return JsonPathKey(_path, name); }
  const Catalogue& Cat() const { return _check.Cat(); }

  bool Random() const { return _round.randomizeStartingPositions; }
  int PlayableChairs() const { return _rows * _columns; }

  // Tells whether a chair holds a member at the start. With random seating every chair of the
  // board does: 7 rows of 5 columns seat chairs 0 to 34. On a hand-made board the chair needs an
  // arrangement entry with a template. Negative numbers are turned away first, as the cast to
  // size_t would make them huge.
  bool Seated(int chair) const {
    if (chair < 0) return false;
    if (Random()) return chair < PlayableChairs();
    return static_cast<std::size_t>(chair) < _round.arrangement.size() &&
           _round.arrangement[static_cast<std::size_t>(chair)].HasTemplate();
  }

  // Empty cells of a hand-made board that become chairs without a member. CheckPools takes them
  // off the members needed but still counts them as playable chairs.
  int UselessChairs() const {
    if (Random() || !_round.emptyCellsAreUselessChair) return 0;
    return static_cast<int>(std::count_if(_round.arrangement.begin(), _round.arrangement.end(),
                                          [](const RoundMemberData& entry) { return !entry.HasTemplate(); }));
  }

  // The JSON row of an editor grid that holds the chair.
  std::string RowPath(std::string_view grid, int chair) const {
    // A chair that maps to a negative row is shown at row 0, since a path index is unsigned.
    const GridCell cell = ChairToGridCell(chair, _grid.columns, _grid.rows);
    return JsonPathIndex(Field(grid), static_cast<std::size_t>(std::max(cell.row, 0)));
  }

  // Members of a type on the board at the start, or in the groups the refill draws from.
  int OnBoard(MemberType type) const {
    int count = 0;
    for (const RoundMemberData& entry : _round.arrangement) {
      // With random seating no entry counts, so the result is 0 and the goal checks rest on
      // InGroups alone. Unknown templates are skipped here; CheckBoard is where the entries' names
      // are checked.
      const MemberTemplateData* member = Random() ? nullptr : Cat().FindMemberTemplate(entry.thisTemplate);
      if (member && member->type == type) ++count;
    }
    return count;
  }

  // Searches the stored groups and stops at the first member that fits. It tells that the refill
  // has such a member to draw, not how many will come.
  bool InGroups(const auto& matches) const {
    for (const RoundMemberDataList& group : _round.StoredMemberGroupData) {
      for (const RoundMemberData& entry : group.MyRoundMemberDataList) {
        const MemberTemplateData* member = Cat().FindMemberTemplate(entry.thisTemplate);
        if (member && matches(*member)) return true;
      }
    }
    return false;
  }

  // Random seating needs only a usable size, so it is checked and left early. A hand-made board is
  // checked cell by cell for known templates, enough members and complete couples.
  void CheckBoard() {
    const long long members = MembersToPlace(_round);
    if (Random()) {
      // The two size errors exclude each other, so one bad size gives one message. The first
      // covers members that would have no column to sit in, the second a board without seats.
      if (_columns < 1 && members > 0)
        _issues.Error(Field("dimensions"), "a column count below 1 (dimensions.x) with " + Number(members) +
                                               " seats to fill; the stadium could never be built");
      else if (_round.dimensions.x < 1 || _round.dimensions.y < 1)
        _issues.Error(Field("dimensions"), "random seating has no seats to fill; it seats dimensions x × y members");
      return;
    }
    // Dimensions of 0, 0 count as not set and give no warning.
    if (!_round.specialDimensions && _round.dimensions != glm::ivec2{0, 0})
      _issues.Warning(Field("dimensions"), "ignored: a hand-made board without specialDimensions is 5 × 7");
    int seated = 0;
    std::map<int, int> couples;  // couple id -> ordinary members on the board
    for (std::size_t chair = 0; chair < _round.arrangement.size(); ++chair) {
      const RoundMemberData& entry = _round.arrangement[chair];
      if (!entry.HasTemplate()) continue;
      // Counted before the template is looked up, so a misspelt name does not also bring the error
      // about too few members.
      ++seated;
      const std::string path = RowPath("StartingPositions", static_cast<int>(chair));
      const MemberTemplateData* member = _check.MemberTemplate(entry.thisTemplate, _issues, path);
      // Only ordinary members form the couples counted below; boxes, pearls and other types leave
      // the tally alone.
      if (!member || member->type != MemberType::Default) continue;
      ++couples[entry.id];
      if (entry.id == kNoCoupleId)
        _issues.Warning(path, "chair " + Number(static_cast<long long>(chair)) + ": " + Quoted(entry.thisTemplate) +
                                  " is in no member group, so it gets couple id " + Number(kNoCoupleId));
    }
    if (seated < 2)
      _issues.Error(Field("StartingPositions"), "the board seats " + Number(seated) + " member" +
                                                    (seated == 1 ? "" : "s") + "; a round needs at least 2");
    // A couple id may have any even number of members. Three members with id 4 leave one without a
    // partner and give a warning, not an error.
    for (const auto& [id, count] : couples) {
      if (count % 2 != 0)
        _issues.Warning(Field("StartingPositions"), "couple id " + Number(id) + " has an odd number of members (" +
                                                        Number(count) + ") on the board");
    }
  }

  // Two couples of one round must not look alike: a player tells them apart by colour alone,
  // across the stadium, in the back rows.
  void CheckCoupleLooks() {
    // A member that has passed the filters below and waits to be compared with later ones. The
    // group id, not the position in the list, decides which members belong together.
    struct Look {
      int group;
      std::string name;
      std::string path;
      LabColour colour;  // converted once, for every pair it stands in
    };
    std::vector<Look> looks;
    for (std::size_t i = 0; i < _round.memberGroups.size(); ++i) {
      const MemberGroup& group = _round.memberGroups[i];
      for (int cell = 0; cell < group.MemberList.Columns(); ++cell) {
        const std::string name = group.MemberList.Get(cell, 0);
        const MemberTemplateData* member = name.empty() ? nullptr : Cat().FindMemberTemplate(name);
        // Blank cells, unknown templates and special members are left out, as is a look colour
        // that IsUnitColor refuses, so only usable colours are converted.
        if (!member || member->type != MemberType::Default || !IsUnitColor(member->lookColor)) continue;
        const std::string path = JsonPathIndex(JsonPathKey(JsonPathIndex(Field("memberGroups"), i), "MemberList"),
                                               static_cast<std::size_t>(cell));
        const LabColour colour = ColourDifference::ToLab(member->lookColor);
        // Each member is compared only with those before it, so every pair is judged once and
        // reported at the later member. For A, B and C the pairs are B with A, then C with A and
        // with B.
        for (const Look& other : looks) {
          // Members with the same group id may look alike. Two groups sharing an id count as one
          // here, just as their members make couples with each other in play.
          if (other.group == group.MemberGroupID) continue;
          const double difference = ColourDifference::Ciede2000(other.colour, colour);
          // The limit itself passes: a difference of 19.9 is an error, 20 is not.
          if (difference < kLeastCoupleColourDifference)
            _issues.Error(path, "the couples " + Quoted(other.name) + " and " + Quoted(name) +
                                    " look alike: their colours differ by " + Fixed(difference) +
                                    " (CIEDE2000); couples of a round need at least " +
                                    Fixed(kLeastCoupleColourDifference));
        }
        // Added even after a clash, so a third look-alike is still compared with it.
        looks.push_back({group.MemberGroupID, name, path, colour});
      }
    }
  }

  // Checks each group's id, weight and templates, then the colours across groups, and last the
  // weights together.
  void CheckGroups() {
    const std::string groupsPath = Field("memberGroups");
    // Random seating cannot do without groups. A hand-made board can, provided the refill is
    // switched off by stopSpawnNewPersons.
    if (_round.memberGroups.empty()) {
      if (Random()) _issues.Error(groupsPath, "random seating needs at least one member group");
      else if (!_round.stopSpawnNewPersons)
        _issues.Error(groupsPath,
                      "the refill drops new members from the groups, but the round has none "
                      "(or set stopSpawnNewPersons)");
    }
    // Holds the ordinary ids seen so far. Reserved ids never enter it, so two groups with the same
    // reserved id each get the error and no duplicate warning.
    std::set<int> ids;
    for (std::size_t i = 0; i < _round.memberGroups.size(); ++i) {
      const MemberGroup& group = _round.memberGroups[i];
      const std::string path = JsonPathIndex(groupsPath, i);
      if (group.MemberGroupID == kCupidCoupleId)
        _issues.Error(JsonPathKey(path, "MemberGroupID"),
                      Number(kCupidCoupleId) + " is reserved: it is the couple id of cupids");
      else if (group.MemberGroupID == kNoCoupleId)
        _issues.Error(
            JsonPathKey(path, "MemberGroupID"),
            Number(kNoCoupleId) + " is reserved: it is the couple id of goal objects and of templates in no group");
      else if (!ids.insert(group.MemberGroupID).second)
        _issues.Warning(JsonPathKey(path, "MemberGroupID"), "another group has the id " + Number(group.MemberGroupID) +
                                                                "; their members make couples with each other");
      // Both ends are allowed, so a weight of 0 passes.
      if (group.spawnChanceWeight < 0 || group.spawnChanceWeight > 100)
        _issues.Error(JsonPathKey(path, "spawnChanceWeight"), "must be between 0 and 100");
      bool empty = true;
      for (int cell = 0; cell < group.MemberList.Columns(); ++cell) {
        const std::string memberTemplate = group.MemberList.Get(cell, 0);
        if (memberTemplate.empty()) continue;
        // Any written name makes the group non-empty, even an unknown one, so a misspelt template
        // does not also report an empty group. Blank cells beside a named one are fine.
        empty = false;
        // The lookup is made for the issue it can report at this cell; the template itself is not
        // needed.
        static_cast<void>(_check.MemberTemplate(
            memberTemplate, _issues, JsonPathIndex(JsonPathKey(path, "MemberList"), static_cast<std::size_t>(cell))));
      }
      if (empty)
        _issues.Error(JsonPathKey(path, "MemberList"), "an empty member group: seating and the refill need a template");
    }
    CheckCoupleLooks();
    // The refill draws r from 1 to the total weight - 1, so a first group of weight 1 never wins.
    int totalWeight = 0;
    // Negative weights add nothing to the total, so they cannot cancel out the weights of other
    // groups.
    for (const RoundMemberDataList& stored : _round.StoredMemberGroupData) totalWeight += std::max(stored.weight, 0);
    // Below a total of 2 there is no r to draw, so the warning would make no sense. With weights 1
    // and 3 the total is 4 and r runs from 1 to 3, which is where the warning applies.
    if (!_round.stopSpawnNewPersons && totalWeight >= 2 && !_round.memberGroups.empty() &&
        _round.memberGroups.front().spawnChanceWeight == 1)
      _issues.Warning(JsonPathKey(JsonPathIndex(groupsPath, 0), "spawnChanceWeight"),
                      "the refill never picks the first group when its weight is 1");
  }

  // Serves both the frozen and the honey grid. The editor grid tells whether anything was marked
  // at all, while the chair numbers tell where the marks fall on the board.
  void CheckMarks(std::string_view grid, std::string_view flag, bool inUse, const EditorGrid<bool>& marks,
                  const std::vector<int>& chairs) {
    // With the flag off, any number of marks gives a single warning at the flag, and the chairs
    // are not checked.
    if (!inUse) {
      bool marked = false;
      for (int column = 0; column < marks.Columns(); ++column) {
        for (int row = 0; row < marks.Rows(); ++row) marked = marked || marks.Get(column, row);
      }
      if (marked) _issues.Warning(Field(flag), "is false, so the marks of " + std::string(grid) + " are not used");
      return;
    }
    for (const int chair : chairs) {
      if (!Seated(chair))
        _issues.Error(RowPath(grid, chair),
                      "chair " + Number(chair) + " is outside the board or seats no member, so its mark does nothing");
    }
  }

  // Counts only marks on seats that hold a member, so those CheckMarks rejects do not help a goal.
  // If chairs 3 and 8 are seated and 60 is not, marks on all three give 2.
  int SeatedMarks(const std::vector<int>& chairs) const {
    return static_cast<int>(std::count_if(chairs.begin(), chairs.end(), [&](int chair) { return Seated(chair); }));
  }

  // Equal ends pass: {2, 2} is accepted, while {3, 2} and {-1, 4} are errors.
  void CheckRange(const std::string& path, glm::ivec2 range) {
    if (range.x < 0 || range.y < range.x)
      _issues.Error(path, "a spawn range needs 0 <= x <= y (x inclusive, y exclusive)");
  }

  void CheckMissions() {
    const std::string missionsPath = Field("missions");
    const int slots = _check.Content().tuning.missionSections;
    // Too many goals is one error for the whole list; each goal is still checked below.
    if (static_cast<int>(_round.missions.size()) > slots)
      _issues.Error(missionsPath, Number(static_cast<long long>(_round.missions.size())) +
                                      " goals, but there are only " + Number(slots) +
                                      " goal slots (MissionManager.missionSections in tuning.json)");
    for (std::size_t i = 0; i < _round.missions.size(); ++i) {
      const Mission::MissionData& mission = _round.missions[i];
      const std::string path = JsonPathIndex(missionsPath, i);
      // Which further rules apply depends on the type, so a goal of unknown type is reported once
      // and skipped.
      if (!IsKnownValue(mission.missionType)) {
        _issues.Error(JsonPathKey(path, "missionType"), OutOfRange("mission type", mission.missionType));
        continue;
      }
      if (mission.count < 1) _issues.Error(JsonPathKey(path, "count"), "a goal needs a count of 1 or more");
      // Checked for goals of every type, not only for heart goals.
      if (!IsKnownValue(mission.heartColor))
        _issues.Error(JsonPathKey(path, "heartColor"), OutOfRange("heart colour", mission.heartColor));
      CheckMission(mission, path);
    }
  }

  // Applies the rules of one goal type: spawn ranges for things that appear during play, and
  // enough supply for things the board or the groups must bring. CheckMissions has already refused
  // unknown types.
  void CheckMission(const Mission::MissionData& mission, const std::string& path) {
    const std::string countPath = JsonPathKey(path, "count");
    switch (mission.missionType) {
      case MissionType::Egg:
        CheckRange(JsonPathKey(path, "minMaxInstantiateEggAfterMembersSpawn"),
                   mission.minMaxInstantiateEggAfterMembersSpawn);
        break;
      case MissionType::Coal:
        CheckRange(JsonPathKey(path, "minMaxInstantiateCoalAfterMembersSpawn"),
                   mission.minMaxInstantiateCoalAfterMembersSpawn);
        break;
      case MissionType::Heart: {
        CheckRange(JsonPathKey(path, "minMaxInstantiateHeartAfterMembersSpawn"),
                   mission.minMaxInstantiateHeartAfterMembersSpawn);
        const MemberColor color = mission.heartColor;
        const auto couplesOfColor = [&](const MemberTemplateData& member) {
          return member.type == MemberType::Default && member.color == color;
        };
        bool onBoard = false;
        // OnBoard cannot answer this, as it compares only the type and a heart goal also needs the
        // colour. With random seating no entry is looked up, so onBoard stays false and the groups
        // decide.
        for (const RoundMemberData& entry : _round.arrangement) {
          const MemberTemplateData* member = Random() ? nullptr : Cat().FindMemberTemplate(entry.thisTemplate);
          onBoard = onBoard || (member && couplesOfColor(*member));
        }
        // Colorless hearts are exempt, as they ask for no particular couple. For other colours one
        // fitting member on the board or in a group is enough to keep quiet.
        if (color != MemberColor::Colorless && !onBoard && !InGroups(couplesOfColor))
          _issues.Warning(JsonPathKey(path, "heartColor"),
                          "no " + EnumText(color) + " couple can be matched beside a heart; only the seal bursts it");
        break;
      }
      case MissionType::Ice:
        // The goal may ask for exactly as many thaws as there are frozen seats: with 4 seated
        // marks a count of 4 passes and 5 is an error.
        if (mission.count > SeatedMarks(_round.frozenChairNumbers))
          _issues.Error(countPath, "needs " + Number(mission.count) + " thaws, but the board starts with " +
                                       Number(SeatedMarks(_round.frozenChairNumbers)) + " frozen");
        break;
      case MissionType::Honey:
        // Same rule as for ice, measured against the seated honey marks.
        if (mission.count > SeatedMarks(_round.honeyChairNumbers))
          _issues.Error(countPath, "needs " + Number(mission.count) +
                                       " honey seats cleared, but the board starts with " +
                                       Number(SeatedMarks(_round.honeyChairNumbers)));
        break;
      case MissionType::Box: {
        const auto isBox = [](const MemberTemplateData& member) { return member.type == MemberType::Box; };
        // The board alone must cover the count unless a group holds a box, since the refill can
        // then bring more. A goal of 3 with 2 boxes on the board passes only in that case.
        if (mission.count > OnBoard(MemberType::Box) && !InGroups(isBox))
          _issues.Error(countPath, "needs " + Number(mission.count) + " boxes, but the board holds " +
                                       Number(OnBoard(MemberType::Box)) + " and no group brings more");
        break;
      }
      case MissionType::Pearl: {
        const auto isPearl = [](const MemberTemplateData& member) { return member.type == MemberType::Pearl; };
        // Unlike boxes, pearls are not measured against the count: one on the board or in a group
        // satisfies this check.
        if (OnBoard(MemberType::Pearl) == 0 && !InGroups(isPearl))
          _issues.Error(countPath, "a pearl goal needs a pearl on the board or in a group");
        break;
      }
      // Needs nothing beyond the count checked in CheckMissions.
      case MissionType::Kiss:
        break;
    }
  }

  // Makes sure the round offers what its lesson relies on: a visible power-up, or for FallInLove a
  // complete hand-made board.
  void CheckTutorial() {
    const std::string path = Field("tutorialType");
    // Takes the flag's name along with its value, so the message can say which setting to change.
    const auto hidden = [&](bool isHidden, std::string_view flag) {
      if (isHidden)
        _issues.Error(path, "the " + EnumText(_round.tutorialType) + " lesson arms a power-up that " +
                                std::string(flag) + " hides");
    };
    switch (_round.tutorialType) {
      case TutorialType::Shuffle:
        hidden(_round.hidePowerUpShuffle, "hidePowerUpShuffle");
        break;
      case TutorialType::Cupid:
        hidden(_round.hidePowerUpCupid, "hidePowerUpCupid");
        break;
      case TutorialType::Seal:
        hidden(_round.hidePowerUpSeal, "hidePowerUpSeal");
        break;
      case TutorialType::FallInLove: {
        // During this lesson the refill seats the arrangement entry of every refilled chair.
        const bool full = !Random() && !_round.arrangement.empty() &&
                          std::all_of(_round.arrangement.begin(), _round.arrangement.end(),
                                      [](const RoundMemberData& entry) { return entry.HasTemplate(); });
        // Random seating fails this, and so does an empty arrangement; the latter is tested on its
        // own because all_of is true for an empty list.
        if (!full)
          _issues.Error(path, "the FallInLove lesson refills from the hand-made board, so every cell needs a member");
        // Independent of the board test, so a round can get both errors.
        if (_level.lockFallInLove)
          _issues.Error(path, "the FallInLove lesson cannot run in a level with lockFallInLove");
        break;
      }
      // These lessons put no demands on the round.
      case TutorialType::None:
      case TutorialType::FirstRound:
      case TutorialType::GoalsAndMissions:
        break;
    }
  }

  // Compares what the round takes from each pool with the pool's size in the tuning; using a pool
  // up exactly is allowed.
  void CheckPools() {
    // Without rows or columns there is no board to measure, and the counts below would mean
    // nothing.
    if (_rows <= 0 || _columns <= 0) return;
    const ContentTuning& tuning = _check.Content().tuning;
    // Widened before multiplying, as the product of two large ints can overflow: 50000 rows of
    // 50000 columns make 2500000000 chairs.
    const long long playable = static_cast<long long>(_rows) * _columns;
    if (playable > tuning.fullChairs)
      _issues.Error(_path, "needs " + Number(playable) + " playable chairs; the pool holds " +
                               Number(tuning.fullChairs) + " (ChairPool.fullChairs in tuning.json)");
    // Chairs and members differ by the useless chairs: a board of 35 chairs with 5 of them useless
    // needs 35 chairs but only 30 members.
    const long long members = playable - UselessChairs();
    if (members > tuning.pooledMemberControllers)
      _issues.Error(_path, "needs " + Number(members) + " members; the pool holds " +
                               Number(tuning.pooledMemberControllers) +
                               " (MemberControllerPool.pooledObjects in tuning.json)");
    // Decorative chairs come on top of the playable ones and are drawn from a pool of their own.
    const long long decorative = Stadium::LevelDecorativeChairs(_rows, _columns, tuning.maxChairOnRow);
    if (decorative > tuning.emptyChairs)
      _issues.Error(_path, "needs " + Number(decorative) + " decorative chairs; the pool holds " +
                               Number(tuning.emptyChairs) + " (ChairPool.emptyChairs in tuning.json)");
  }

  const ContentCheck& _check;
  const RoundData& _round;
  const LevelData& _level;
  FileIssues& _issues;
  std::string _path;
  // The columns and rows of the built board, which can be below 1 when the round's size is wrong;
  // code that relies on a real board has to test them first.
  int _columns;
  int _rows;
  // The size of the editor grids, which RowPath needs to turn a chair number back into a JSON row.
  GridSize _grid;
};

}  // namespace

// Every problem goes into issues and nothing is returned, so a caller learns the outcome from that
// list.
void CheckRound(const ContentCheck& check, const RoundData& round, const LevelData& level, FileIssues& issues,
                const std::string& path) {
  RoundCheck(check, round, level, issues, path).Run();
}

}  // namespace Managers::Level::ContentChecks
