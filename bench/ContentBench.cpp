// Loading the shipped content, as every boot does before the first screen (read, parsed, checked),
// and judging a content file of the largest size the loader reads, made of nothing but keys given
// twice: the worst an author's typo or a hostile file can cost the start of the game or the
// level tool.
#include <benchmark/benchmark.h>

#include <string>

#include "gameplay/level/content/ContentJson.h"
#include "gameplay/level/content/ContentLoader.h"

namespace {

using namespace Managers::Level;

// No goal of its own: the largest part of the boot's own work, beside the build before a change.
void LoadShippedContent(benchmark::State& state) {
  for (auto _ : state) {
    auto content = ContentLoader::Load(VELMORA_DEFAULT_CONTENT_DIR);
    if (!content) return state.SkipWithError(content.GetError().message.c_str());
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(LoadShippedContent)->Unit(benchmark::kMicrosecond);

// Objects nested as deep as the size allows, each giving its key twice.
std::string NestedDuplicates() {
  const std::string open = R"({"a":1,"a":)";
  const std::size_t depth = (ContentLoader::kLargestFile - 1) / (open.size() + 1);
  std::string text;
  text.reserve(ContentLoader::kLargestFile);
  for (std::size_t i = 0; i < depth; ++i) text += open;
  return text + "1" + std::string(depth, '}');
}

// Objects nested as deep as the size allows, the innermost giving one key thirty times: each
// duplicate named spells its path through every object above it.
std::string DuplicatesAtTheBottom() {
  std::string innermost = "{";
  for (int i = 0; i < 30; ++i) innermost += R"("b":1,)";
  innermost += R"("b":1})";
  const std::string open = R"({"a":)";
  const std::size_t depth = (ContentLoader::kLargestFile - innermost.size()) / (open.size() + 1);
  std::string text;
  text.reserve(ContentLoader::kLargestFile);
  for (std::size_t i = 0; i < depth; ++i) text += open;
  return text + innermost + std::string(depth, '}');
}

// One flat object of the largest size, every key but the first a duplicate.
std::string FlatDuplicates() {
  std::string text = "{";
  while (text.size() + 16 < ContentLoader::kLargestFile) text += R"("moveCount":1,)";
  return text + R"("moveCount":1})";
}

// No goal of its own: what the worst file costs, beside the build before a change.
void JudgeFile(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    ContentIssues issues;
    FileIssues fileIssues(issues, "stages/stage-0.json");
    auto parsed = ParseContentJson(text, fileIssues);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void JudgeNestedDuplicates(benchmark::State& state) { JudgeFile(state, NestedDuplicates()); }
BENCHMARK(JudgeNestedDuplicates)->Unit(benchmark::kMillisecond);

void JudgeDuplicatesAtTheBottom(benchmark::State& state) { JudgeFile(state, DuplicatesAtTheBottom()); }
BENCHMARK(JudgeDuplicatesAtTheBottom)->Unit(benchmark::kMillisecond);

void JudgeFlatDuplicates(benchmark::State& state) { JudgeFile(state, FlatDuplicates()); }
BENCHMARK(JudgeFlatDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace
