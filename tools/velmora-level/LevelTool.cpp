/*
 * Implements a command line that validates game content and prints it in several forms.
 * RunLevelTool parses the arguments and picks a command, which resolves each path, loads it
 * through the content loader and prints the issues to the error stream before its own result goes
 * to the output stream. The show and couples commands share one walk over stages, levels and
 * rounds and differ only in the function called for each round. Content with errors is still
 * printed as far as it could be read, and the exit code tells the difference.
 */
#include "tools/velmora-level/LevelTool.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "gameplay/editor/RoundCouples.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/ChairNumbering.h"
#include "gameplay/level/RoundLayout.h"
#include "gameplay/level/content/ContentLoader.h"
#include "gameplay/level/content/StoredFormJson.h"
#include "tools/velmora-level/ContentTarget.h"

namespace velmora_level {

namespace {

namespace fs = std::filesystem;
using namespace Managers::Level;

constexpr const char* kUsage =
    "usage: velmora-level COMMAND [--content DIR] PATH...\n"
    "  check PATH...   validate content folders or stage files; exit 1 on any error\n"
    "  show PATH       print each round's board with chair numbers, frozen (*) and honey (~) seats\n"
    "  couples PATH    list each round's couples and flag odd member counts\n"
    "  stored PATH     print the stored form the loader derives (arrangement, chair lists) as JSON\n"
    "PATH is a content folder (one with catalogue.json) or a stage file inside one.\n";

// The content folder, when given, applies to every path of the run.
struct Arguments {
  std::string command;
  std::optional<fs::path> contentFolder;
  std::vector<fs::path> paths;
};

// Splits the words without judging them: whether the command exists and how many paths it takes is
// checked later. --content may stand anywhere, and the last one wins, so "--content d check a b"
// gives the command check with paths a and b.
std::optional<Arguments> Parse(const std::vector<std::string>& arguments, std::ostream& err) {
  Arguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--content") {
      if (i + 1 == arguments.size()) {
        err << "velmora-level: --content needs a folder\n";
        return std::nullopt;
      }
      // Stepping over the value keeps the folder from being read as the command or as a path.
      parsed.contentFolder = arguments[++i];
    } else if (parsed.command.empty()) {
      parsed.command = argument;
    } else {
      parsed.paths.emplace_back(argument);
    }
  }
  return parsed;
}

// Loads one target and prints its issues; the inspection is what could be read.
std::optional<ContentInspection> Inspect(const fs::path& path, const std::optional<fs::path>& contentFolder,
                                         std::ostream& err, bool& anyError) {
  // Only a path that can't be resolved gives nullopt. Content with errors still yields an
  // inspection, so callers must look at anyError as well as at the result.
  engine::Result<ContentTarget> target = ResolveContentTarget(path, contentFolder);
  if (!target) {
    err << "error: " << target.GetError().message << "\n";
    anyError = true;
    return std::nullopt;
  }
  ContentInspection inspection = ContentLoader::InspectFolder(target->folder, target->stageFiles);
  for (const ContentIssue& issue : inspection.issues.All())
    err << (issue.severity == IssueSeverity::Error ? "error: " : "warning: ") << issue.Line() << "\n";
  // Warnings leave the flag alone, and a flag the caller had already set is never cleared.
  anyError = anyError || inspection.issues.HasErrors();
  return inspection;
}

// Only adds an s, so it suits words with a regular plural: 1 gives "1 stage", 0 gives "0 stages".
std::string Plural(std::size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string EventText(const LevelData& level) {
  if (!level.eventData) return "default event";
  // The pointer cast gives null for any other event type, which is then shown as unknown with its
  // name.
  const bool paperBag = dynamic_cast<const Managers::LevelEvent::PaperBagEventData*>(level.eventData.get()) != nullptr;
  return std::string(paperBag ? "paper-bag" : "unknown") + " event \"" + level.eventData->name + "\"";
}

std::string GiftText(const LevelData& level) {
  if (!level.gifting) return "no gift";
  return "gift " + std::to_string(level.gift.count) + " " + Managers::EnumText(level.gift.item) +
         (level.gift.firstTimeGiftOfThisType ? " (first of its kind)" : "");
}

// Rows here come from the editor's grid size, while ShowRound draws the built row count, so the
// two figures are worked out separately.
std::string RoundText(const RoundData& round) {
  const GridSize grid = EditorGridSize(round);
  std::string text = round.randomizeStartingPositions ? "random seating" : "hand-made";
  text += ", " + std::to_string(ColumnCount(round)) + " columns x " + std::to_string(grid.rows) + " rows";
  if (round.tutorialType != Tutorial::TutorialType::None)
    text += ", tutorial " + Managers::EnumText(round.tutorialType);
  // Collected first so that ", hides" appears only when something is hidden.
  std::vector<std::string> hidden;
  if (round.hidePowerUpCupid) hidden.emplace_back("Cupid");
  if (round.hidePowerUpShuffle) hidden.emplace_back("Shuffle");
  if (round.hidePowerUpSeal) hidden.emplace_back("Seal");
  if (round.hideMovesAndMissions) hidden.emplace_back("moves and goals");
  if (!hidden.empty()) {
    text += ", hides";
    for (const std::string& part : hidden) text += " " + part;
  }
  if (round.stopSpawnNewPersons) text += ", no new members";
  if (round.emptyCellsAreUselessChair) text += ", empty cells are useless seats";
  return text;
}

std::string GoalsText(const RoundData& round) {
  std::string text;
  for (const Managers::Mission::MissionData& mission : round.missions) {
    text += text.empty() ? "" : ", ";
    text += Managers::EnumText(mission.missionType);
    // The colour is printed for heart goals alone.
    if (mission.missionType == Managers::Mission::MissionType::Heart)
      text += "(" + Managers::EnumText(mission.heartColor) + ")";
    text += " " + std::to_string(mission.count);
  }
  return text.empty() ? "none" : text;
}

// One character per template for the board print: the catalogue legend's, else a spare one.
class BoardLetters {
 public:
  // Turns the legend around, from character-to-name to name-to-character. If two characters stand
  // for one template, emplace keeps the first.
  explicit BoardLetters(const Catalogue& catalogue) {
    for (const auto& [character, name] : catalogue.legend) _letters.emplace(name, character);
  }

  // A template missing from the legend gets the first spare character not in use and keeps it for
  // the life of this object. If the legend takes 1, the first such template gets 2. Once all 35
  // spares are gone, the result is ?, which is not stored.
  char For(const std::string& name) {
    if (const auto found = _letters.find(name); found != _letters.end()) return found->second;
    for (const char spare : std::string_view("123456789abcdefghijklmnopqrstuvwxyz")) {
      const bool used =
          std::any_of(_letters.begin(), _letters.end(), [&](const auto& entry) { return entry.second == spare; });
      if (!used) {
        _letters.emplace(name, spare);
        return spare;
      }
    }
    return '?';
  }

 private:
  std::map<std::string, char> _letters;
};

// Prints the goals, the board, a key to the characters used and the marks. The letters are built
// anew for each round, so a spare character may stand for different templates in different rounds.
void ShowRound(const RoundData& round, const Catalogue& catalogue, std::ostream& out) {
  const int columns = ColumnCount(round);
  const int rows = BuiltRowCount(round);
  out << "    goals: " << GoalsText(round) << "\n";
  if (columns <= 0 || rows <= 0) {
    out << "    (no board: nothing to seat)\n";
    return;
  }
  // Sets, because every cell of the board asks whether its chair is in them.
  const std::set<int> frozen(round.frozenChairNumbers.begin(), round.frozenChairNumbers.end());
  const std::set<int> honey(round.honeyChairNumbers.begin(), round.honeyChairNumbers.end());
  BoardLetters letters(catalogue);
  std::map<char, std::string> used;
  // The highest row goes first, so that row 0 is printed last, next to the front.
  for (int row = rows - 1; row >= 0; --row) {
    out << "    row " << std::setw(2) << row << " |";
    for (int column = 0; column < columns; ++column) {
      // Chair numbers run along each row from row 0: with 5 columns, row 2 and column 2 give 2 * 5
      // + 2 = 12.
      const int chair = row * columns + column;
      char cell = '?';  // random seating: any member of the groups
      if (!round.randomizeStartingPositions) {
        // The arrangement may be shorter than the board; chairs past its end are shown as empty
        // instead of being read.
        const bool inArrangement = static_cast<std::size_t>(chair) < round.arrangement.size();
        const RoundMemberData* entry = inArrangement ? &round.arrangement[static_cast<std::size_t>(chair)] : nullptr;
        if (entry && entry->HasTemplate()) {
          cell = letters.For(entry->thisTemplate);
          // The key holds one line per character, and emplace keeps the first description met. If
          // one template appears with two ids, the key names the couple met first in printing
          // order, from the highest row down.
          used.emplace(cell,
                       entry->thisTemplate + (entry->id == -1 ? "" : " (couple " + std::to_string(entry->id) + ")"));
        } else {
          cell = round.emptyCellsAreUselessChair ? '_' : '.';
        }
      }
      // Each chair takes eight characters, with a blank for a missing mark, so the columns stay
      // aligned. The frozen mark comes before the honey mark.
      out << " " << std::setw(3) << chair << " " << cell << (frozen.contains(chair) ? '*' : ' ')
          << (honey.contains(chair) ? '~' : ' ');
    }
    out << " |\n";
  }
  out << "           front\n";
  for (const auto& [character, description] : used) out << "    " << character << " " << description << "\n";
  if (round.randomizeStartingPositions) {
    out << "    ? a member drawn from the groups:";
    for (const RoundMemberDataList& group : round.StoredMemberGroupData) {
      out << " couple " << group.memberGroupId << " (";
      for (std::size_t i = 0; i < group.MyRoundMemberDataList.size(); ++i)
        out << (i ? ", " : "") << group.MyRoundMemberDataList[i].thisTemplate;
      out << ")";
    }
    out << "\n";
  }
  out << "    marks: * frozen, ~ honey" << (round.emptyCellsAreUselessChair ? ", _ useless seat" : ", . empty seat")
      << "\n";
}

void CoupleRound(const RoundData& round, const Catalogue& catalogue, std::ostream& out) {
  // Random seating has no fixed members on chairs, so there are no couples to count yet.
  if (round.randomizeStartingPositions) {
    out << "    random seating from " << Plural(round.StoredMemberGroupData.size(), "group")
        << "; couples are drawn when the round starts\n";
    return;
  }
  const RoundCouples couples = FindRoundCouples(round, catalogue);
  // Counts members that belong to a couple id; the special ones are listed apart below and are not
  // in this total.
  std::size_t members = 0;
  for (const CoupleGroup& couple : couples.couples) members += couple.chairs.size();
  out << "    " << Plural(members, "member") << " in " << Plural(couples.couples.size(), "couple id") << "\n";
  for (const CoupleGroup& couple : couples.couples) {
    out << "    couple " << couple.id << " (";
    for (std::size_t i = 0; i < couple.templates.size(); ++i) out << (i ? ", " : "") << couple.templates[i];
    out << "): " << Plural(couple.chairs.size(), "member") << ", chairs";
    for (const int chair : couple.chairs) out << " " << chair;
    // The note is for the reader only and doesn't touch the exit code.
    if (couple.OddMemberCount()) out << "  <- odd member count: one member has no partner on the board";
    out << "\n";
  }
  if (!couples.specialChairs.empty()) {
    out << "    never matched (special members): chairs";
    // Each chair number is used directly as an index into the arrangement, which relies on
    // FindRoundCouples returning chairs within it.
    for (const int chair : couples.specialChairs)
      out << " " << chair << " (" << round.arrangement[static_cast<std::size_t>(chair)].thisTemplate << ")";
    out << "\n";
  }
}

// Prints the heading lines for each stage, level and round, then hands the round to printRound for
// its details. The callback writes to a stream of its own choosing, which must be the same as
// `out` for the lines to come in order.
template <typename PrintRound>
void ForEachRound(const ContentInspection& inspection, std::ostream& out, PrintRound printRound) {
  for (std::size_t s = 0; s < inspection.content.stages.size(); ++s) {
    const StageData& stage = inspection.content.stages[s];
    // stages and stageFiles run in parallel: the same index gives a stage and the file it came
    // from.
    out << inspection.content.stageFiles[s] << ": stage \"" << stage.stageName << "\", "
        << Plural(stage.levelData.size(), "level") << "\n";
    for (std::size_t l = 0; l < stage.levelData.size(); ++l) {
      const LevelData& level = stage.levelData[l];
      out << "  level " << level.levelID << " (levelData[" << l << "]): " << level.moveCount << " moves, "
          << level.goldAward << " gold, " << GiftText(level) << ", " << EventText(level)
          << (level.lockFallInLove ? ", no falling in love" : "") << "\n";
      for (std::size_t r = 0; r < level.rounds.size(); ++r) {
        out << "   round " << r << " (rounds[" << r << "]): " << RoundText(level.rounds[r]) << "\n";
        printRound(level.rounds[r], inspection.content.catalogue);
      }
    }
  }
}

// Goes through all the paths even after a failure, so one run reports every broken target, and
// then returns 1 if any had an error.
int Check(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.paths.empty()) {
    err << kUsage;
    return 2;
  }
  bool anyError = false;
  for (const fs::path& path : arguments.paths) {
    bool targetError = false;
    const std::optional<ContentInspection> inspection = Inspect(path, arguments.contentFolder, err, targetError);
    anyError = anyError || targetError;
    // A path that can't be resolved has already had its error printed and gets no summary line.
    if (!inspection) continue;
    std::size_t levels = 0;
    std::size_t rounds = 0;
    for (const StageData& stage : inspection->content.stages) {
      levels += stage.levelData.size();
      for (const LevelData& level : stage.levelData) rounds += level.rounds.size();
    }
    const std::size_t errors = inspection->issues.Lines(IssueSeverity::Error).size();
    const std::size_t warnings = inspection->issues.Lines(IssueSeverity::Warning).size();
    // Warnings don't replace the verdict: a target with one warning and no errors ends in "ok, 1
    // warning".
    out << path.generic_string() << ": " << Plural(inspection->content.stages.size(), "stage") << ", "
        << Plural(levels, "level") << ", " << Plural(rounds, "round") << ": "
        << (errors ? Plural(errors, "error") : std::string("ok"))
        << (warnings ? ", " + Plural(warnings, "warning") : "") << "\n";
  }
  return anyError ? 1 : 0;
}

// Takes exactly one path. Whatever could be read is printed even when the content has errors, and
// the exit code is then 1.
template <typename PrintRound>
int Print(const Arguments& arguments, std::ostream& out, std::ostream& err, PrintRound printRound) {
  if (arguments.paths.size() != 1) {
    err << kUsage;
    return 2;
  }
  bool anyError = false;
  const std::optional<ContentInspection> inspection =
      Inspect(arguments.paths.front(), arguments.contentFolder, err, anyError);
  if (inspection) ForEachRound(*inspection, out, printRound);
  return anyError ? 1 : 0;
}

int Stored(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.paths.size() != 1) {
    err << kUsage;
    return 2;
  }
  bool anyError = false;
  const std::optional<ContentInspection> inspection =
      Inspect(arguments.paths.front(), arguments.contentFolder, err, anyError);
  // Leaves before anything is written, so a path that can't be resolved produces no JSON at all.
  if (!inspection) return 1;
  // Starts as an object so that content without stages prints {} and not null.
  nlohmann::json document = nlohmann::json::object();
  for (std::size_t s = 0; s < inspection->content.stages.size(); ++s) {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelData& level : inspection->content.stages[s].levelData) {
      nlohmann::json rounds = nlohmann::json::array();
      for (const RoundData& round : level.rounds) rounds.push_back(StoredFormJson(round));
      // The JSON library turns a list of pairs that begin with strings into an object, so each
      // level becomes one with levelID and rounds.
      levels.push_back({{"levelID", level.levelID}, {"rounds", rounds}});
    }
    // Keyed by stage file, so a reader can find a stage without knowing its position.
    document[inspection->content.stageFiles[s]] = {{"levelData", levels}};
  }
  out << document.dump(2) << "\n";
  return anyError ? 1 : 0;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> parsed = Parse(arguments, err);
  // Parse has already written its message, so the usage text is not added.
  if (!parsed) return 2;
  if (parsed->command == "check") return Check(*parsed, out, err);
  if (parsed->command == "show")
    return Print(*parsed, out, err,
                 [&](const RoundData& round, const Catalogue& catalogue) { ShowRound(round, catalogue, out); });
  if (parsed->command == "couples")
    return Print(*parsed, out, err,
                 [&](const RoundData& round, const Catalogue& catalogue) { CoupleRound(round, catalogue, out); });
  if (parsed->command == "stored") return Stored(*parsed, out, err);
  // Help that was asked for goes to the output stream with exit code 0. A missing or unknown
  // command gets the same text on the error stream and exit code 2.
  if (parsed->command == "help" || parsed->command == "--help" || parsed->command == "-h") {
    out << kUsage;
    return 0;
  }
  err << kUsage;
  return 2;
}

}  // namespace velmora_level
