/*
 * Turns the parsed catalogue document into a `Catalogue`, one section after another. Sections of
 * named entries go through `ForEachNamed`, which hands each name, value and JSON path to the
 * reader for that kind of entry. Faults are added to `FileIssues` and reading goes on with default
 * or partly filled values, so a returned catalogue may be incomplete and the issue list must be
 * consulted. Names that refer to other entries are stored as plain strings. Each object ends with
 * `RejectUnknownFields`, after its fields have been asked for.
 */
#include "gameplay/level/content/CatalogueReader.h"

#include <memory>
#include <string>

#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/content/JsonObjectReader.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Calls read(name, value, path) for every entry of an object of named entries.
template <typename ReadEntry>
void ForEachNamed(JsonObjectReader& reader, std::string_view key, ReadEntry read) {
  // Null means there is no object to walk, and the section then stays empty.
  const Json* entries = reader.Object(key, true);
  if (!entries) return;
  for (const auto& [name, value] : entries->items()) {
    const std::string path = JsonPathKey(reader.PathOf(key), name);
    // An empty name is reported and its value is not read at all; the entries after it still are.
    if (name.empty()) {
      reader.Issues().Error(path, "a name must not be empty");
      continue;
    }
    read(name, value, path);
  }
}

CatalogueAsset ReadAsset(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  CatalogueAsset asset;
  asset.color = reader.RequiredColor("color");
  reader.RejectUnknownFields();
  return asset;
}

// Gives the identity matrix, which leaves colours unchanged, whenever the field is missing or
// malformed. The result is never a mix of read and default cells, because the shape is checked in
// full before the first cell is copied.
std::array<std::array<float, 3>, 3> ReadMatrix(JsonObjectReader& reader) {
  std::array<std::array<float, 3>, 3> matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const Json* rows = reader.RequiredField("colorMatrix");
  const auto rowIsNumbers = [](const Json& row) {
    return row.is_array() && row.size() == 3 && JsonObjectReader::AllFloats(row);
  };
  if (!rows) return matrix;
  // The checks run from the outside in, since the copy below indexes without bounds checks: first
  // an array, then 3 rows, then 3 numbers in each. Two rows, or a row of 4, rejects the whole
  // matrix.
  if (!rows->is_array() || rows->size() != 3 || !std::all_of(rows->begin(), rows->end(), rowIsNumbers)) {
    reader.Issues().Error(reader.PathOf("colorMatrix"), "expected 3 rows of 3 numbers, each within float range");
    return matrix;
  }
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) matrix[row][column] = (*rows)[row][column].get<float>();
  }
  return matrix;
}

// The name comes from the entry's key in the section, unlike the colour-vision profiles, which
// carry a "name" field of their own.
ProfileData ReadProfile(std::string name, const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  ProfileData profile;
  profile.name = std::move(name);
  profile.colorMatrix = ReadMatrix(reader);
  reader.RejectUnknownFields();
  return profile;
}

MemberTemplateData ReadMemberTemplate(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  MemberTemplateData member;
  // The second argument names the enumeration to read and is the value at hand when the field
  // gives none.
  member.type = reader.RequiredEnum("type", Person::MemberType::Default);
  member.color = reader.RequiredEnum("color", Person::MemberColor::Colorless);
  member.scale = reader.Float("scale", 1.0f);
  member.isNewSystem = reader.Bool("isNewSystem", false);
  member.lookColor = reader.RequiredColor("lookColor");
  reader.RejectUnknownFields();
  return member;
}

GraphicalStageData ReadLook(const Json& value, const std::string& path, FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  GraphicalStageData look;
  look.stadiumSprite = reader.RequiredString("stadiumSprite");
  look.chairMaterial = reader.RequiredString("chairMaterial");
  look.chairEmptyMaterial = reader.RequiredString("chairEmptyMaterial");
  look.foreground = reader.RequiredString("foreground");
  look.gradient = reader.RequiredString("gradient");
  look.screenBackground = reader.RequiredString("screenBackground");
  look.screenColor = reader.RequiredString("screenColor");
  look.wall = reader.RequiredString("wall");
  look.planesAndMonitorLights = reader.RequiredString("planesAndMonitorLights");
  look.chain = reader.RequiredString("chain");
  look.postProcessProfile = reader.RequiredString("postProcessProfile");
  // The one look field read as an optional name; the others go through the required readers.
  look.environmentObjects = reader.OptionalName("environmentObjects");
  look.textColor = reader.RequiredColor("textColor");
  look.textMaterial = reader.RequiredString("textMaterial");
  reader.RejectUnknownFields();
  return look;
}

// Returns null when the kind is not a known one, and the caller then stores nothing. A new kind
// needs its own branch here and a mention in the error text below.
std::shared_ptr<const LevelEvent::EventData> ReadEvent(std::string name, const Json& value, const std::string& path,
                                                       FileIssues& issues) {
  JsonObjectReader reader(value, path, issues);
  const std::string kind = reader.RequiredString("kind");
  std::shared_ptr<const LevelEvent::EventData> event;
  if (kind == "PaperBag") {
    auto paperBag = std::make_shared<LevelEvent::PaperBagEventData>(std::move(name));
    if (const Json* bags = reader.Array("paperBags", true)) {
      for (std::size_t i = 0; i < bags->size(); ++i) {
        const Json& bag = (*bags)[i];
        // The type is tested before `get_ref`, which throws on a value that is not a string. A bad
        // entry is reported under its index in the file and skipped, so ["a", "", "b"] gives two
        // names and an issue at index 1.
        if (bag.is_string() && !bag.get_ref<const std::string&>().empty())
          paperBag->paperBags.push_back(bag.get<std::string>());
        else issues.Error(JsonPathIndex(reader.PathOf("paperBags"), i), "expected an object template name");
      }
    }
    // Limited to objects that do have a "kind", so a missing one is not also called unknown.
    event = std::move(paperBag);
  } else if (reader.IsObject() && reader.Has("kind")) {
    issues.Error(reader.PathOf("kind"), "unknown event kind \"" + kind + "\"; expected PaperBag");
  }
  reader.RejectUnknownFields();
  return event;
}

}  // namespace

// Adds to the legend it is given without clearing it, so entries already there stay unless the
// same character comes again.
void CatalogueReader::ReadLegend(JsonObjectReader& reader, std::map<char, std::string>& legend) {
  const Json* entries = reader.Object("legend", false);
  if (!entries) return;
  for (const auto& [key, value] : entries->items()) {
    const std::string path = JsonPathKey(reader.PathOf("legend"), key);
    // Accepts the single bytes from '!' to '~'. A space fails, and so does an accented letter,
    // which takes two or more bytes in UTF-8 and has the wrong size.
    const bool printable = key.size() == 1 && key[0] > ' ' && key[0] < 0x7f;
    if (!printable || key == ".") {
      reader.Issues().Error(path, "a legend key must be one printable character other than \".\" (the empty cell)");
      continue;
    }
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      reader.Issues().Error(path,
                            "expected a member template name, got " + std::string(JsonObjectReader::TypeName(value)));
      continue;
    }
    // Assignment, not insertion: if 'A' is already mapped, the name read now replaces the earlier
    // one.
    legend[key[0]] = value.get<std::string>();
  }
}

Catalogue CatalogueReader::Read(const Json& document, FileIssues& issues) {
  Catalogue catalogue;
  JsonObjectReader reader(document, std::string(kJsonRoot), issues);
  ForEachNamed(reader, "materials", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.materials[name] = ReadAsset(value, path, issues);
  });
  ForEachNamed(reader, "sprites", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.sprites[name] = ReadAsset(value, path, issues);
  });
  ForEachNamed(reader, "postProcessProfiles", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.postProcessProfiles[name] = ReadProfile(name, value, path, issues);
  });
  // An array rather than named entries, because the position of a profile matters.
  if (const Json* profiles = reader.Array("colorVisionProfiles", true)) {
    for (std::size_t i = 0; i < profiles->size(); ++i) {
      const std::string path = JsonPathIndex(reader.PathOf("colorVisionProfiles"), i);
      JsonObjectReader entry((*profiles)[i], path, issues);
      ProfileData profile;
      profile.name = entry.RequiredString("name");
      profile.colorMatrix = ReadMatrix(entry);
      entry.RejectUnknownFields();
      // Added even if its fields had faults, so index i here remains index i in the file and later
      // messages point at the right entry.
      catalogue.colorVisionProfiles.push_back(std::move(profile));
    }
  }
  ForEachNamed(reader, "memberTemplates", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.memberTemplates[name] = ReadMemberTemplate(value, path, issues);
  });
  ForEachNamed(reader, "objectTemplates", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.objectTemplates[name] = ReadAsset(value, path, issues);
  });
  ForEachNamed(reader, "looks", [&](const std::string& name, const Json& value, const std::string& path) {
    catalogue.looks[name] = ReadLook(value, path, issues);
  });
  ForEachNamed(reader, "events", [&](const std::string& name, const Json& value, const std::string& path) {
    // A null event is left out of the map, which matters because the catalogue check dereferences
    // the stored events without testing them.
    if (auto event = ReadEvent(name, value, path, issues)) catalogue.events[name] = std::move(event);
  });
  ReadLegend(reader, catalogue.legend);
  reader.RejectUnknownFields();
  return catalogue;
}

}  // namespace Managers::Level
