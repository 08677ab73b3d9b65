/*
 * Picks the content folder and checks it for the command line, sending problems to one stream and
 * the summary of a valid folder to the other.
 */
#include "app/ContentFolder.h"

#include <cstdlib>
#include <ostream>

#include "gameplay/level/content/ContentReport.h"
#include "platform/engine/Localization.h"

namespace app {

// An empty request or an empty variable counts as not given and falls through to the next choice.
std::filesystem::path ResolveContentFolder(const std::optional<std::string>& requested) {
  if (requested && !requested->empty()) return *requested;
  if (const char* fromEnvironment = std::getenv("VELMORA_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return VELMORA_DEFAULT_CONTENT_DIR;
}

int CheckContent(const std::optional<std::string>& folder, std::ostream& out, std::ostream& err) {
  const std::filesystem::path path = ResolveContentFolder(folder);
  auto report = Managers::Level::CheckContentFolder(path);
  // The text tables are checked apart from the levels. Their error joins the report before
  // anything is printed, so one run shows both kinds of problem.
  if (auto texts = engine::Localization::LoadTables(path / "loc"); !texts)
    report.errors.push_back(texts.GetError().message);
  for (const auto& line : report.errors) err << "error: " << line << "\n";
  for (const auto& line : report.warnings) err << "warning: " << line << "\n";
  if (!report.Ok()) {
    err << "content in " << path.string() << ": " << report.errors.size() << " error(s)" << std::endl;
    return 1;
  }
  std::size_t levels = 0;
  for (const auto& stage : report.stages) levels += stage.levels.size();
  out << "content in " << path.string() << " is valid: " << report.stages.size() << " stages, " << levels << " levels"
      << std::endl;
  return 0;
}

}  // namespace app
