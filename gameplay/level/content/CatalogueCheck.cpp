/*
 * Walks a catalogue that has already been read and adds what it finds to the shared issue list,
 * under the catalogue's file name. Each issue carries the JSON path of its value, built up from
 * the root key by key. A fault does not stop the walk, so one run can report several. Looks,
 * events and legend names go to the `ContentCheck` that is passed in; colours, templates and
 * profiles are judged here.
 */
#include "gameplay/level/content/CatalogueCheck.h"

#include <map>
#include <string>

#include "gameplay/level/content/CatalogueReader.h"
#include "gameplay/level/content/JsonPath.h"
#include "platform/engine/SpritePictures.h"

namespace Managers::Level::ContentChecks {

using Person::MemberType;

void CheckCatalogue(const ContentCheck& check, ContentIssues& all) {
  FileIssues issues(all, CatalogueReader::kFileName);
  const Catalogue& catalogue = check.Cat();
  const std::string root(kJsonRoot);
  const auto colors = [&](const std::map<std::string, CatalogueAsset>& assets, std::string_view section) {
    for (const auto& [name, asset] : assets)
      CheckUnitColor(asset.color, issues, JsonPathKey(JsonPathKey(JsonPathKey(root, section), name), "color"));
  };
  colors(catalogue.materials, "materials");
  colors(catalogue.sprites, "sprites");
  // Sprites are drawn in code, not loaded: one the game has no picture of would show as a
  // plain square.
  for (const auto& [name, sprite] : catalogue.sprites)
    if (!engine::HasSpritePicture(name))
      issues.Error(JsonPathKey(JsonPathKey(root, "sprites"), name),
                   "the game has no picture of the sprite " + Quoted(name));
  colors(catalogue.objectTemplates, "objectTemplates");

  // Filled during the loop below, which visits templates in name order because the catalogue keeps
  // them in a sorted map. The template named as the first holder of a tint is thus the
  // alphabetically first one.
  std::map<std::string, std::string> lookColors;  // "r,g,b" -> first default template with it
  for (const auto& [name, member] : catalogue.memberTemplates) {
    const std::string path = JsonPathKey(JsonPathKey(root, "memberTemplates"), name);
    if (!IsKnownValue(member.type)) issues.Error(JsonPathKey(path, "type"), OutOfRange("member type", member.type));
    if (!IsKnownValue(member.color))
      issues.Error(JsonPathKey(path, "color"), OutOfRange("member colour", member.color));
    // Written as a negated range so that a NaN scale, which fails both comparisons, is reported
    // too. 0 is refused and 1 accepted.
    if (!(member.scale > 0.0f && member.scale <= 1.0f))
      issues.Error(JsonPathKey(path, "scale"), "scale must be above 0 and at most 1");
    CheckUnitColor(member.lookColor, issues, JsonPathKey(path, "lookColor"));
    if (member.type == MemberType::Default) {
      // `std::to_string` prints six decimals, so 0.5 becomes "0.500000" and tints that differ only
      // beyond the sixth decimal share a key.
      const std::string key = std::to_string(member.lookColor.r) + "," + std::to_string(member.lookColor.g) + "," +
                              std::to_string(member.lookColor.b);
      // `emplace` leaves an existing entry alone, so a third template with the same tint is still
      // compared with the first.
      if (const auto [first, added] = lookColors.emplace(key, name); !added)
        issues.Warning(JsonPathKey(path, "lookColor"),
                       "the same tint as " + Quoted(first->second) + "; their couples look alike on screen");
    }
  }
  for (const auto& [name, look] : catalogue.looks)
    check.CheckLook(look, issues, JsonPathKey(JsonPathKey(root, "looks"), name));
  for (const auto& [name, event] : catalogue.events)
    check.CheckEvent(*event, issues, JsonPathKey(JsonPathKey(root, "events"), name));
  // Only the lookup's issue reporting is wanted here; the template it returns is dropped.
  for (const auto& [character, name] : catalogue.legend)
    static_cast<void>(
        check.MemberTemplate(name, issues, JsonPathKey(JsonPathKey(root, "legend"), std::string(1, character))));

  const std::string profilesPath = JsonPathKey(root, "colorVisionProfiles");
  const std::size_t expectedProfiles = 9;
  if (catalogue.colorVisionProfiles.size() != expectedProfiles)
    issues.Error(profilesPath, "the colour-vision filter needs exactly 9 profiles, in colour-vision mode order; got " +
                                   Number(static_cast<long long>(catalogue.colorVisionProfiles.size())));
  for (std::size_t i = 0; i < catalogue.colorVisionProfiles.size(); ++i) {
    if (catalogue.colorVisionProfiles[i].name.find("CVD") == std::string::npos)
      issues.Error(JsonPathKey(JsonPathIndex(profilesPath, i), "name"),
                   "a colour-vision profile's name must contain \"CVD\", or the filter leaves its slot empty");
  }
}

}  // namespace Managers::Level::ContentChecks
