/*
 * Builds a minimal content folder as JSON documents that the loader accepts without an error or a
 * warning. The three documents refer to each other by name: the stage names a look and legend
 * characters of the catalogue, and the tuning names templates of the catalogue and the stage file.
 * A name changed in one place therefore has to change in the others. Tests edit the documents, and
 * Reader then turns their current state into text for the loader.
 */
#include "tests/gameplay/level/content/ContentFixture.h"

#include <array>

namespace content_test {

using Json = nlohmann::json;

namespace {

// A neutral, opaque grey for entries whose colour no test depends on.
Json Color() { return Json::array({0.5, 0.5, 0.5, 1.0}); }

Json Catalogue() {
  Json catalogue = Json::object();
  for (const char* section : {"materials", "sprites", "objectTemplates"}) catalogue[section] = Json::object();
  // These are the names that the look "day" uses below; one missing here would make the look refer
  // to an unknown material.
  for (const char* material : {"chair", "empty", "fg", "grad", "bg", "screen", "wall", "lights", "chain", "text"})
    catalogue["materials"][material] = {{"color", Color()}};
  catalogue["sprites"]["stadium_day"] = {{"color", Color()}};
  for (const char* object : {"chick", "bag", "scenery"}) catalogue["objectTemplates"][object] = {{"color", Color()}};
  const Json identity = Json::array({Json::array({1, 0, 0}), Json::array({0, 1, 0}), Json::array({0, 0, 1})});
  catalogue["postProcessProfiles"] = {{"plain", {{"colorMatrix", identity}}}};
  catalogue["colorVisionProfiles"] = Json::array();
  // The loader wants exactly nine profiles, each with "CVD" in its name.
  for (int i = 0; i < 9; ++i)
    catalogue["colorVisionProfiles"].push_back({{"name", "CVD_" + std::to_string(i)}, {"colorMatrix", identity}});
  // The looks of red, blue and green lie far apart, because couples of similar colour in one round
  // are an error and equal tints anywhere a warning.
  catalogue["memberTemplates"] = {
      {"red", {{"type", "Default"}, {"color", "Red"}, {"lookColor", {1.0, 0.0, 0.0, 1.0}}}},
      {"blue", {{"type", "Default"}, {"color", "Blue"}, {"lookColor", {0.0, 0.0, 1.0, 1.0}}}},
      {"green", {{"type", "Default"}, {"color", "Green"}, {"lookColor", {0.0, 1.0, 0.0, 1.0}}}},
      {"cupid", {{"type", "Default"}, {"color", "Colorless"}, {"lookColor", {1.0, 0.5, 0.5, 1.0}}}},
      {"egg", {{"type", "Egg"}, {"color", "Colorless"}, {"lookColor", Color()}}},
      {"box", {{"type", "Box"}, {"color", "Colorless"}, {"lookColor", Color()}}},
      {"pearl", {{"type", "Pearl"}, {"color", "Colorless"}, {"lookColor", Color()}}},
      {"coal", {{"type", "Coal"}, {"color", "Colorless"}, {"lookColor", Color()}}},
  };
  // One heart per colour, so that each heart object named in the tuning finds a template of type
  // Heart and of its own colour.
  const std::array<const char*, 6> colors{"Colorless", "Purple", "Blue", "Red", "Yellow", "Green"};
  for (const char* color : colors)
    catalogue["memberTemplates"][std::string("heart_") + color] = {
        {"type", "Heart"}, {"color", color}, {"lookColor", Color()}};
  catalogue["looks"] = {{"day",
                         {{"stadiumSprite", "stadium_day"},
                          {"chairMaterial", "chair"},
                          {"chairEmptyMaterial", "empty"},
                          {"foreground", "fg"},
                          {"gradient", "grad"},
                          {"screenBackground", "bg"},
                          {"screenColor", "screen"},
                          {"wall", "wall"},
                          {"planesAndMonitorLights", "lights"},
                          {"chain", "chain"},
                          {"postProcessProfile", "plain"},
                          {"environmentObjects", "scenery"},
                          {"textColor", Color()},
                          {"textMaterial", "text"}}}};
  catalogue["events"] = {{"bags", {{"kind", "PaperBag"}, {"paperBags", {"bag"}}}}};
  catalogue["legend"] = {{"r", "red"}, {"b", "blue"}, {"g", "green"}, {"#", "box"}, {"O", "pearl"}};
  return catalogue;
}

Json Tuning() {
  Json missionManager = {{"missionSections", 4},
                         {"eggObject", "egg"},
                         {"coalObject", "coal"},
                         {"boxObject", "box"},
                         {"pearlObject", "pearl"}};
  // The field for the colourless heart ends in Default while its template ends in Colorless, so
  // that one name is translated: heartObjectDefault holds heart_Colorless, heartObjectRed holds
  // heart_Red.
  for (const char* color : {"Default", "Purple", "Blue", "Red", "Yellow", "Green"})
    missionManager[std::string("heartObject") + color] =
        std::string("heart_") + (std::string(color) == "Default" ? "Colorless" : color);
  // The pools have room to spare: the 4 × 2 round needs 8 playable and 138 decorative chairs, and
  // the menu stadium 91 decorative ones. The last entry shows that a component the loader does not
  // know passes without an issue.
  return {{"ChairManager",
           {{"maxChairOnRow", 12},
            {"columnZDistance", 1.0},
            {"columnYDistance", 0.5},
            {"chairDistanceBetweenSameColumn", 1.0}}},
          {"ChairPool", {{"fullChairs", 60}, {"emptyChairs", 180}}},
          {"MemberControllerPool", {{"pooledObjects", 60}}},
          {"MissionManager", missionManager},
          {"LevelManager", {{"cupidCharacter", "cupid"}, {"chick", "chick"}}},
          {"GameManager", {{"stages", {"stage-a"}}}},
          {"SomeOtherComponent", {{"anything", true}}}};
}

// The last string of a grid is the front row, so the "x" marks chair 0, where the board seats a
// "b". Red and blue have four members each, which leaves no odd couple, and the dimensions are
// left out so that they come from the board.
Json Stage() {
  Json round = {{"specialDimensions", true},
                {"missions", Json::array({{{"missionType", "Kiss"}, {"count", 4}}})},
                {"memberGroups", Json::array({{{"MemberGroupID", 0}, {"MemberList", {"red"}}},
                                              {{"MemberGroupID", 1}, {"MemberList", {"blue"}}}})},
                {"StartingPositions", {"rbrb", "brbr"}},
                {"frozenCharacters", true},
                {"FrozenList", {"....", "x..."}}};
  Json level = {{"levelID", 1}, {"moveCount", 20}, {"goldAward", 50}, {"rounds", Json::array({round})}};
  return {{"stageName", "TEST STAGE"}, {"graphicalStageData", "day"}, {"levelData", Json::array({level})}};
}

}  // namespace

ContentFixture::ContentFixture() : catalogue(Catalogue()), tuning(Tuning()), stage(Stage()) {}

// Takes a snapshot: the documents are written to text now and the returned function owns its copy.
// Edits made to the fixture afterwards need a new Reader, but the function may outlive the
// fixture.
Managers::Level::ContentFileReader ContentFixture::Reader() const {
  std::map<std::string, std::string> files{
      {"catalogue.json", catalogue.dump(2)}, {"tuning.json", tuning.dump(2)}, {"stages/stage-a.json", stage.dump(2)}};
  // Assignment replaces a document's text when the name is already there and adds a new file when
  // it is not.
  for (const auto& [name, text] : rawFiles) files[name] = text;
  return [files](const std::string& path) -> engine::Result<std::string> {
    const auto found = files.find(path);
    if (found == files.end()) return engine::Error{"missing file"};
    return found->second;
  };
}

Managers::Level::ContentInspection ContentFixture::Inspect() const {
  return Managers::Level::ContentLoader::Inspect(Reader());
}

}  // namespace content_test
