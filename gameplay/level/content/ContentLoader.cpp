/*
 * Turns a content folder, or any reader function, into a ContentSet together with the issues found
 * on the way. Inspect does the work in a fixed order: catalogue, tuning, stage files, then
 * validation across all of them. Problems are gathered in one ContentIssues instead of stopping
 * the run, so a single pass can report faults from several files. The Load functions pass that
 * result through HandOver, which gives out content only when no error was recorded.
 */
#include "gameplay/level/content/ContentLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

#include "gameplay/level/content/CatalogueReader.h"
#include "gameplay/level/content/ContentJson.h"
#include "gameplay/level/content/ContentValidator.h"
#include "gameplay/level/content/JsonPath.h"
#include "gameplay/level/content/StageReader.h"
#include "gameplay/level/content/TuningReader.h"
#include "platform/engine/Log.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Stage names become file names, so they may not carry separators or dots.
bool IsStageName(const std::string& name) {
  // The cast matters because isalnum is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

// An empty result has already left an issue behind, either the reader's own message or the
// parser's, so callers just skip the file.
std::optional<Json> ReadJson(const ContentFileReader& reader, const std::string& file, ContentIssues& issues) {
  FileIssues fileIssues(issues, file);
  engine::Result<std::string> text = reader(file);
  if (!text) {
    fileIssues.Error(std::string(kJsonRoot), text.GetError().message);
    return std::nullopt;
  }
  return ParseContentJson(*text, fileIssues);
}

// A bad name is reported at its index in the list and left out, while the remaining names still
// yield paths.
std::vector<std::string> StagesOfTuning(const ContentTuning& tuning, ContentIssues& issues) {
  std::vector<std::string> files;
  const std::string path = JsonPathKey(JsonPathKey(kJsonRoot, "GameManager"), "stages");
  for (std::size_t i = 0; i < tuning.stages.size(); ++i) {
    if (IsStageName(tuning.stages[i])) files.push_back(ContentLoader::StageFilePath(tuning.stages[i]));
    else
      issues.Error(TuningReader::kFileName, JsonPathIndex(path, i),
                   "a stage is named by its file under stages/, in letters, digits, '-' and '_'");
  }
  return files;
}

// With any error the message holds the error lines joined by newlines, and warnings are neither
// logged nor returned. Without errors the warnings go to the log and the content is passed on.
engine::Result<ContentSet> HandOver(ContentInspection inspection) {
  if (inspection.issues.HasErrors()) {
    std::string message;
    for (const std::string& line : inspection.issues.Lines(IssueSeverity::Error))
      message += (message.empty() ? "" : "\n") + line;
    return engine::Error{std::move(message)};
  }
  for (const std::string& line : inspection.issues.Lines(IssueSeverity::Warning)) engine::Log::Warning(line);
  // A member of a local is not moved implicitly on return, so without std::move the whole content
  // set would be copied.
  return std::move(inspection.content);
}

}  // namespace

std::string ContentLoader::StageFilePath(const std::string& stageName) { return "stages/" + stageName + ".json"; }

ContentFileReader ContentLoader::FolderReader(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& relativePath) -> engine::Result<std::string> {
    const std::filesystem::path relative(relativePath);
    // Compares whole path components, so "stages/../x.json" is refused while a name such as
    // "a..b.json" passes.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    // An absolute path must be stopped before the join below, because operator/ would then discard
    // the folder.
    if (relativePath.empty() || relative.is_absolute() || climbs)
      return engine::Error{"refused: the path leaves the content folder"};
    const std::filesystem::path file = folder / relative;
    std::error_code error;
    // The error_code overloads report failure without throwing; a directory, or a path that cannot
    // be queried, also ends up as a missing file.
    if (!std::filesystem::is_regular_file(file, error)) return engine::Error{"missing file"};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (size > kLargestFile || error) return engine::Error{"too large for a content file (over 8 MiB)"};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) return engine::Error{"could not be read"};
    // The size it had in one read, then whatever it has grown by since.
    std::string text(static_cast<std::size_t>(size), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // If the file shrank from 100 to 60 bytes, gcount is 60, the text is cut to that, and the
    // failed stream skips the append. If it grew to 120, the full 100 are read, the stream stays
    // good and the other 20 are appended.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (stream) text.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return text;
  };
}

ContentInspection ContentLoader::Inspect(const ContentFileReader& reader,
                                         const std::optional<std::vector<std::string>>& stageFiles) {
  ContentInspection inspection;
  ContentIssues& issues = inspection.issues;
  ContentSet& content = inspection.content;
  // The catalogue has to be read before the stages, since StageReader is given it below. If it
  // cannot be parsed, the stages are read against a default one.
  if (const std::optional<Json> catalogue = ReadJson(reader, CatalogueReader::kFileName, issues)) {
    FileIssues fileIssues(issues, CatalogueReader::kFileName);
    content.catalogue = CatalogueReader::Read(*catalogue, fileIssues);
  }
  if (const std::optional<Json> tuning = ReadJson(reader, TuningReader::kFileName, issues)) {
    FileIssues fileIssues(issues, TuningReader::kFileName);
    content.tuning = TuningReader::Read(*tuning, fileIssues);
  }
  // When tuning could not be parsed its stage list is still empty, so no stage is read unless the
  // caller named the files.
  const std::vector<std::string> files = stageFiles ? *stageFiles : StagesOfTuning(content.tuning, issues);
  for (const std::string& file : files) {
    const std::optional<Json> stage = ReadJson(reader, file, issues);
    if (!stage) continue;
    FileIssues fileIssues(issues, file);
    // These two pushes belong together: stageFiles[i] must name the file of stages[i], and a file
    // that fails to parse adds to neither.
    content.stages.push_back(StageReader::Read(*stage, content.catalogue, fileIssues));
    content.stageFiles.push_back(file);
  }
  // Values that failed to read stand at their fallbacks; judging them again would only repeat
  // the reading errors.
  if (!issues.HasErrors()) issues.Append(ContentValidator::Validate(content));
  return inspection;
}

ContentInspection ContentLoader::InspectFolder(const std::filesystem::path& folder,
                                               const std::optional<std::vector<std::string>>& stageFiles) {
  ContentInspection inspection = Inspect(FolderReader(folder), stageFiles);
  // Done last because the reader needs names relative to the folder; the prefix is for the
  // messages alone.
  inspection.issues.PlaceUnder(folder.generic_string());
  return inspection;
}

engine::Result<ContentSet> ContentLoader::Load(const std::filesystem::path& folder) {
  return HandOver(InspectFolder(folder));
}

engine::Result<ContentSet> ContentLoader::Load(const ContentFileReader& reader) { return HandOver(Inspect(reader)); }

}  // namespace Managers::Level
