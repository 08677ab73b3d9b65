/*
 * Turns the JSON of one stage into StageData by descending through levels, rounds, missions and
 * groups, each with its own JsonObjectReader. Faults go into the shared FileIssues and reading
 * goes on with fallback values, so one pass can report many of them and the result means little
 * without its issues. The legend is copied at each step down, from catalogue to stage to round. In
 * a round the shape has to be settled before the grids are read, and Save comes last.
 * RejectUnknownFields closes each object, so known fields must be asked for before it, even when
 * their value is ignored.
 */
#include "gameplay/level/content/StageReader.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "gameplay/level/RoundLayout.h"
#include "gameplay/level/content/CatalogueReader.h"
#include "gameplay/level/content/JsonObjectReader.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;
using Legend = std::map<char, std::string>;

// Tested before the legend is searched, so a legend entry for this character has no effect on a
// board. The mark grids use the same character for an unmarked seat.
constexpr char kEmptyCell = '.';

// The stored form is derived when content loads; writing it by hand would let the two forms
// disagree.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kStoredFields{{
    {"StoredMemberGroupData", "memberGroups"},
    {"arrangement", "StartingPositions"},
    {"frozenChairNumbers", "FrozenList"},
    {"honeyChairNumbers", "HoneyChairList"},
}};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Names the setting that fixed the shape, so the author knows which one to change.
// specialDimensions is tested first and wins over random seating: a 7 by 4 board then reads "7
// columns by 4 rows (dimensions)".
std::string ShapeText(const RoundData& round, GridSize size) {
  const std::string shape = std::to_string(size.columns) + " columns by " + std::to_string(size.rows) + " rows";
  if (round.specialDimensions) return shape + " (dimensions)";
  if (round.randomizeStartingPositions) return shape + " (the rows random seating fills)";
  return shape + " (the board without specialDimensions)";
}

// Checks the rows of a board grid against its shape and hands every cell to readCell(column,
// row, character, rowPath). Returns false when the grid cannot be read.
template <typename ReadCell>
bool ReadRows(JsonObjectReader& reader, std::string_view key, const RoundData& round, GridSize size,
              ReadCell readCell) {
  const Json* rows = reader.Array(key, false);
  if (!rows) return false;
  const std::string path = reader.PathOf(key);
  // With the wrong number of rows there is no telling which one is missing or extra, so no cell is
  // read at all. A fault inside a single row, below, costs only that row.
  if (rows->size() != static_cast<std::size_t>(size.rows)) {
    reader.Issues().Error(path, "expected " + std::to_string(size.rows) + " rows, got " + std::to_string(rows->size()) +
                                    "; the board is " + ShapeText(round, size));
    return false;
  }
  // One bad row makes the result false, but the others are still handed over. With 4 rows and the
  // second too short, rows 0, 2 and 3 reach readCell, so a false result does not mean an untouched
  // grid.
  bool readable = true;
  for (std::size_t row = 0; row < rows->size(); ++row) {
    const std::string rowPath = JsonPathIndex(path, row);
    const Json& text = (*rows)[row];
    if (!text.is_string()) {
      reader.Issues().Error(rowPath,
                            "expected a row of characters, got " + std::string(JsonObjectReader::TypeName(text)));
      readable = false;
      continue;
    }
    const auto& cells = text.get_ref<const std::string&>();
    // The length is counted in bytes, as the legend is keyed by single chars. A character outside
    // ASCII takes two or more bytes in UTF-8 and makes its row too long.
    if (cells.size() != static_cast<std::size_t>(size.columns)) {
      reader.Issues().Error(rowPath, "expected " + std::to_string(size.columns) + " characters, got " +
                                         std::to_string(cells.size()) + "; the board is " + ShapeText(round, size));
      readable = false;
      continue;
    }
    for (std::size_t column = 0; column < cells.size(); ++column)
      readCell(static_cast<int>(column), static_cast<int>(row), cells[column], rowPath);
  }
  return readable;
}

// The result is dropped because the faults have been reported by then and the round is kept either
// way. A character that is not in the legend leaves its cell unset and the rest of the row is
// still read; the column in the message counts from 0.
void ReadStartingPositions(JsonObjectReader& reader, RoundData& round, GridSize size, const Legend& legend) {
  static_cast<void>(ReadRows(
      reader, "StartingPositions", round, size, [&](int column, int row, char cell, const std::string& rowPath) {
        if (cell == kEmptyCell) return;
        const auto found = legend.find(cell);
        if (found == legend.end()) {
          reader.Issues().Error(
              rowPath, "column " + std::to_string(column) + ": '" + std::string(1, cell) + "' is not in the legend");
          return;
        }
        round.StartingPositions.Set(column, row, found->second);
      }));
}

// Only true is ever written, so an unmarked seat keeps what the grid already held. Any character
// other than x, X or the empty cell is reported and marks nothing.
void ReadMarks(JsonObjectReader& reader, std::string_view key, RoundData& round, GridSize size,
               EditorGrid<bool>& marks) {
  static_cast<void>(ReadRows(reader, key, round, size, [&](int column, int row, char cell, const std::string& rowPath) {
    if (cell == 'x' || cell == 'X') marks.Set(column, row, true);
    else if (cell != kEmptyCell)
      reader.Issues().Error(rowPath, "column " + std::to_string(column) + ": '" + std::string(1, cell) +
                                         "' is not a mark; use 'x' for a marked seat and '.' for none");
  }));
}

Mission::MissionData ReadMission(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  Mission::MissionData mission;
  // Read before heartColor, since the type decides whether that field may be left out.
  mission.missionType = reader.RequiredEnum("missionType", Mission::MissionType::Kiss);
  mission.count = reader.RequiredInt("count");
  // A heart goal counts one colour; leaving it out would silently mean colourless.
  mission.heartColor = mission.missionType == Mission::MissionType::Heart
                           ? reader.RequiredEnum("heartColor", Person::MemberColor::Colorless)
                           : reader.Enum("heartColor", Person::MemberColor::Colorless);
  mission.minMaxInstantiateEggAfterMembersSpawn = reader.IntPair("minMaxInstantiateEggAfterMembersSpawn", {0, 0});
  mission.minMaxInstantiateHeartAfterMembersSpawn = reader.IntPair("minMaxInstantiateHeartAfterMembersSpawn", {0, 0});
  mission.minMaxInstantiateCoalAfterMembersSpawn = reader.IntPair("minMaxInstantiateCoalAfterMembersSpawn", {0, 0});
  reader.RejectUnknownFields();
  return mission;
}

// A template's place in MemberList is its column in the group's single row, so a list of "a",
// null, "b" fills cells 0 and 2 and leaves 1 empty.
MemberGroup ReadGroup(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  MemberGroup group;
  group.MemberGroupID = reader.RequiredInt("MemberGroupID");
  group.spawnChanceWeight = reader.Int("spawnChanceWeight", 100);
  group.hide = reader.Bool("hide", false);
  if (const Json* templates = reader.Array("MemberList", true)) {
    const std::string listPath = reader.PathOf("MemberList");
    // A list that is too long gets one error for its length. The loop below stops at
    // kTemplateCells, so the surplus entries are neither stored nor checked one by one.
    if (templates->size() > static_cast<std::size_t>(MemberGroup::kTemplateCells))
      issues.Error(listPath, "a group holds at most " + std::to_string(MemberGroup::kTemplateCells) +
                                 " templates, got " + std::to_string(templates->size()));
    for (std::size_t i = 0; i < templates->size() && i < static_cast<std::size_t>(MemberGroup::kTemplateCells); ++i) {
      const Json& entry = (*templates)[i];
      if (entry.is_null()) continue;  // an empty cell keeps the positions of the others
      // An empty name is refused just like a value of the wrong type; null is the one way to write
      // an empty cell.
      if (entry.is_string() && !entry.get_ref<const std::string&>().empty())
        group.MemberList.Set(static_cast<int>(i), 0, entry.get<std::string>());
      else
        issues.Error(JsonPathIndex(listPath, i),
                     "expected a member template name or null, got " + std::string(JsonObjectReader::TypeName(entry)));
    }
  }
  reader.RejectUnknownFields();
  return group;
}

// When special dimensions are on and not written, the board's own shape gives them.
glm::ivec2 DimensionsOfBoard(JsonObjectReader& reader) {
  // The width comes from the first row alone, so three rows that start with "aabb." give 5 by 3,
  // and a later row of another length is reported by ReadRows. A board that is missing, empty, not
  // an array or without text in its first row gives 0 by 0.
  if (!reader.Has("StartingPositions")) return {0, 0};
  const Json& rows = *reader.Field("StartingPositions");
  if (!rows.is_array() || rows.empty() || !rows[0].is_string()) return {0, 0};
  return {static_cast<int>(rows[0].get_ref<const std::string&>().size()), static_cast<int>(rows.size())};
}

RoundData ReadRound(const Json& value, const std::string& path, const Legend& stageLegend, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  RoundData round;
  if (!reader.IsObject()) return round;
  // Asking for the field does two jobs: it finds a stored form written by hand, and it makes the
  // name a known one, so the author gets this error with the editor field to use and no second one
  // for an unknown field.
  for (const auto& [stored, editor] : kStoredFields) {
    if (reader.Field(stored))
      issues.Error(reader.PathOf(stored),
                   "is derived when the content loads; write " + std::string(editor) + " instead");
  }
  round.lightRotation = reader.Vec3("lightRotation", round.lightRotation);
  round.specialDimensions = reader.Bool("specialDimensions", false);
  round.tutorialType = reader.Enum("tutorialType", Tutorial::TutorialType::None);
  round.stopSpawnNewPersons = reader.Bool("stopSpawnNewPersons", false);
  round.hidePowerUpCupid = reader.Bool("hidePowerUpCupid", false);
  round.hidePowerUpSeal = reader.Bool("hidePowerUpSeal", false);
  round.hidePowerUpShuffle = reader.Bool("hidePowerUpShuffle", false);
  round.hideMovesAndMissions = reader.Bool("hideMovesAndMissions", false);
  if (const Json* missions = reader.Array("missions", true)) {
    for (std::size_t i = 0; i < missions->size(); ++i)
      round.missions.push_back(ReadMission((*missions)[i], JsonPathIndex(reader.PathOf("missions"), i), issues));
  }
  if (const Json* groups = reader.Array("memberGroups", false)) {
    for (std::size_t i = 0; i < groups->size(); ++i)
      round.memberGroups.push_back(ReadGroup((*groups)[i], JsonPathIndex(reader.PathOf("memberGroups"), i), issues));
  }
  round.randomizeStartingPositions = reader.Bool("randomizeStartingPositions", false);
  round.emptyCellsAreUselessChair = reader.Bool("emptyCellsAreUselessChair", false);
  round.frozenCharacters = reader.Bool("frozenCharacters", false);
  round.honeyChairs = reader.Bool("honeyChairs", false);

  // Remembered apart from the value, because the next statement may fill the dimensions from the
  // board, and the test for a shapeless board must count only a pair that was written.
  const bool dimensionsWritten = reader.Has("dimensions");
  // The board is asked for a shape only when special dimensions are on and seating is not random;
  // otherwise a missing pair stays 0 by 0.
  round.dimensions = reader.IntPair("dimensions", round.specialDimensions && !round.randomizeStartingPositions
                                                      ? DimensionsOfBoard(reader)
                                                      : glm::ivec2{0, 0});
  // A side of 100 passes and 101 does not. The pair is put back to zero before OnDimensionChanged,
  // so an absurd size in the file never reaches the code that works from the dimensions.
  if (round.dimensions.x > StageReader::kLargestDimension || round.dimensions.y > StageReader::kLargestDimension) {
    issues.Error(reader.PathOf("dimensions"), "a side above " + std::to_string(StageReader::kLargestDimension) +
                                                  " is far beyond what the pools hold");
    round.dimensions = {0, 0};
  }
  // A board of no columns or rows cannot hold the written seats (the stadium builder would
  // never finish a row); say so once instead of reporting every row.
  const bool boardGiven = !round.randomizeStartingPositions && reader.Has("StartingPositions");
  const bool noShape = round.specialDimensions && (round.dimensions.x < 1 || round.dimensions.y < 1);
  // A written pair of 0 by 4 with a board is shapeless and reported for its columns, 5 by 0 for
  // its rows. Without a board, or with random seating, there are no written seats to place and the
  // pair is let through here.
  const bool shapeless = dimensionsWritten && boardGiven && noShape;
  if (shapeless)
    issues.Error(reader.PathOf("dimensions"),
                 std::string(round.dimensions.x < 1 ? "a column count below 1" : "a row count below 1") +
                     " with seats to fill in StartingPositions");

  // A fresh copy for each round, so that entries a round adds for itself do not reach the rounds
  // after it.
  Legend legend = stageLegend;
  CatalogueReader::ReadLegend(reader, legend);

  // From here on the shape is taken from the round, so specialDimensions,
  // randomizeStartingPositions and dimensions must be final by now. Cells are set only after this
  // call.
  round.OnDimensionChanged();
  const GridSize size = EditorGridSize(round);
  if (shapeless) {
    // The grids are not read, but they are still asked for, so that RejectUnknownFields does not
    // add an unknown field error for each of them.
    for (const std::string_view grid : {"StartingPositions", "FrozenList", "HoneyChairList"})
      static_cast<void>(reader.Field(grid));
  } else if (round.randomizeStartingPositions) {
    // A leftover board is only a warning, since the round can be played without it; its rows are
    // not looked at, so mistakes in them go unreported.
    if (reader.Field("StartingPositions"))
      issues.Warning(reader.PathOf("StartingPositions"), "random seating ignores the hand-made board");
  } else if (!reader.Has("StartingPositions")) {
    static_cast<void>(reader.Field("StartingPositions"));
    issues.Error(reader.PathOf("StartingPositions"),
                 "missing field; a hand-made round needs its board (or set randomizeStartingPositions)");
  } else {
    ReadStartingPositions(reader, round, size, legend);
  }
  // Marks are read with random seating too, and whether or not frozenCharacters or honeyChairs is
  // set. They are held to the same size as the board.
  if (!shapeless) {
    ReadMarks(reader, "FrozenList", round, size, round.FrozenList);
    ReadMarks(reader, "HoneyChairList", round, size, round.HoneyChairList);
  }
  reader.RejectUnknownFields();
  // Must stay after the last editor field is set: what is changed later would be missing from the
  // stored form.
  round.Save();
  return round;
}

Gift ReadGift(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  Gift gift;
  gift.item = reader.RequiredEnum("item", ItemType::Cupid);
  gift.firstTimeGiftOfThisType = reader.Bool("firstTimeGiftOfThisType", false);
  gift.count = reader.RequiredInt("count");
  reader.RejectUnknownFields();
  return gift;
}

LevelData ReadLevel(const Json& value, const std::string& path, const Catalogue& catalogue, const Legend& legend,
                    FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  LevelData level;
  if (!reader.IsObject()) return level;
  level.levelID = reader.RequiredInt("levelID");
  // The level gets the catalogue's event of that name. An unknown name is reported and leaves
  // eventData unset, so StageCheck has no event to look at.
  if (const std::string event = reader.OptionalName("eventData"); !event.empty()) {
    const auto found = catalogue.events.find(event);
    if (found == catalogue.events.end())
      issues.Error(reader.PathOf("eventData"), "unknown event " + Quoted(event) + " (not in the catalogue's events)");
    else level.eventData = found->second;
  }
  level.gifting = reader.Bool("gifting", false);
  // A written gift is read even when the level is not gifting, so its faults show up early. It is
  // called missing only if the field is absent; one of the wrong type is present and does not get
  // that second message.
  if (const Json* gift = reader.Object("gift", false)) level.gift = ReadGift(*gift, reader.PathOf("gift"), issues);
  else if (level.gifting && !reader.Has("gift"))
    issues.Error(reader.PathOf("gift"), "missing field; the level is gifting");
  level.moveCount = reader.RequiredInt("moveCount");
  level.lockFallInLove = reader.Bool("lockFallInLove", false);
  level.goldAward = reader.RequiredInt("goldAward");
  // A round that could not be read is still added, as a default RoundData. That keeps the indexes
  // equal to those in the file, which StageCheck relies on when it builds its paths.
  if (const Json* rounds = reader.Array("rounds", true)) {
    for (std::size_t i = 0; i < rounds->size(); ++i)
      level.rounds.push_back(ReadRound((*rounds)[i], JsonPathIndex(reader.PathOf("rounds"), i), legend, issues));
  }
  reader.RejectUnknownFields();
  return level;
}

}  // namespace

StageData StageReader::Read(const Json& document, const Catalogue& catalogue, FileIssues& issues) {
  StageData stage;
  JsonObjectReader reader(document, std::string(kJsonRoot), issues);
  if (!reader.IsObject()) return stage;
  stage.stageName = reader.RequiredString("stageName");
  // An empty look name skips the search, so it does not also raise an error for an unknown look.
  // When the name is not found the stage keeps its default look.
  if (const std::string look = reader.RequiredString("graphicalStageData"); !look.empty()) {
    const auto found = catalogue.looks.find(look);
    if (found == catalogue.looks.end())
      issues.Error(reader.PathOf("graphicalStageData"),
                   "unknown look " + Quoted(look) + " (not in the catalogue's looks)");
    else stage.graphicalStageData = found->second;
  }
  // Has to be complete before the levels are read, because each round starts from a copy of it.
  Legend legend = catalogue.legend;
  CatalogueReader::ReadLegend(reader, legend);
  if (const Json* levels = reader.Array("levelData", true)) {
    for (std::size_t i = 0; i < levels->size(); ++i)
      stage.levelData.push_back(
          ReadLevel((*levels)[i], JsonPathIndex(reader.PathOf("levelData"), i), catalogue, legend, issues));
  }
  reader.RejectUnknownFields();
  return stage;
}

}  // namespace Managers::Level
