/*
 * Fills ContentTuning one section at a time, with a reader for each section that reports into the
 * root's issues. The sections do not depend on each other: when one is missing, its values stay at
 * their defaults and the others are still read. Ranges and template names are not judged here but
 * in CheckTuning.
 */
#include "gameplay/level/content/TuningReader.h"

#include <string>

#include "gameplay/level/content/JsonObjectReader.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Reads one section with read(sectionReader); a missing section is reported once.
template <typename ReadSection>
void Section(JsonObjectReader& root, std::string_view name, ReadSection read) {
  if (const Json* section = root.Object(name, true)) {
    // This reader lives only until read returns, so the callback must not keep a reference to it.
    JsonObjectReader reader(*section, root.PathOf(name), root.Issues());
    read(reader);
  }
}

}  // namespace

ContentTuning TuningReader::Read(const Json& document, FileIssues& issues) {
  ContentTuning tuning;
  JsonObjectReader root(document, std::string(kJsonRoot), issues);
  if (!root.IsObject()) return tuning;
  Section(root, "ChairManager", [&](JsonObjectReader& reader) {
    tuning.maxChairOnRow = reader.RequiredInt("maxChairOnRow");
    tuning.columnZDistance = reader.RequiredFloat("columnZDistance");
    tuning.columnYDistance = reader.RequiredFloat("columnYDistance");
    tuning.chairDistanceBetweenSameColumn = reader.RequiredFloat("chairDistanceBetweenSameColumn");
  });
  Section(root, "ChairPool", [&](JsonObjectReader& reader) {
    tuning.fullChairs = reader.RequiredInt("fullChairs");
    tuning.emptyChairs = reader.RequiredInt("emptyChairs");
  });
  Section(root, "MemberControllerPool",
          [&](JsonObjectReader& reader) { tuning.pooledMemberControllers = reader.RequiredInt("pooledObjects"); });
  Section(root, "MissionManager", [&](JsonObjectReader& reader) {
    tuning.missionSections = reader.RequiredInt("missionSections");
    tuning.eggObject = reader.RequiredString("eggObject");
    tuning.coalObject = reader.RequiredString("coalObject");
    tuning.boxObject = reader.RequiredString("boxObject");
    tuning.pearlObject = reader.RequiredString("pearlObject");
    // Named as the manager's fields are: the colourless heart is the default one.
    for (int color = 0; color < EnumCount<Person::MemberColor>(); ++color) {
      const std::string_view colorName = EnumName(static_cast<Person::MemberColor>(color));
      // Colour 0 gives heartObjectDefault, whatever its enum name is. CheckTuning builds the same
      // names for its messages, so a change here has to be made there too.
      const std::string field = "heartObject" + std::string(color == 0 ? "Default" : colorName);
      tuning.heartObjects[static_cast<std::size_t>(color)] = reader.RequiredString(field);
    }
  });
  Section(root, "LevelManager", [&](JsonObjectReader& reader) {
    tuning.cupidCharacter = reader.RequiredString("cupidCharacter");
    tuning.chick = reader.RequiredString("chick");
  });
  Section(root, "GameManager", [&](JsonObjectReader& reader) {
    // The order of the file names is kept. An entry that is not text is reported and left out, so
    // the later ones move up: with "a.json", 5, "b.json" the error names index 1, and "b.json"
    // ends up at index 1 of tuning.stages.
    const Json* stages = reader.Array("stages", true);
    if (!stages) return;
    for (std::size_t i = 0; i < stages->size(); ++i) {
      const Json& stage = (*stages)[i];
      if (stage.is_string()) tuning.stages.push_back(stage.get<std::string>());
      else
        issues.Error(JsonPathIndex(reader.PathOf("stages"), i),
                     "expected a stage file name, got " + std::string(JsonObjectReader::TypeName(stage)));
    }
  });
  return tuning;
}

}  // namespace Managers::Level
