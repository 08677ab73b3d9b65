/*
 * Checks synthesized sound by measurement rather than against stored audio. A JSON recipe is
 * parsed, one clip is rendered from it by name at the recipes' sample rate, and two helpers then
 * read pitch and loudness from chosen sample ranges. The ranges are plain sample indices, so they
 * hold only for the rate and lengths written in each recipe. A table of broken recipes covers the
 * parser's error messages.
 */
#include "platform/engine/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using engine::SoundSynth;

// Zero crossings per second / 2: the pitch of a plain tone.
double MeasuredFrequency(const engine::AudioClip& clip, std::size_t from, std::size_t to) {
  // A sine crosses zero twice a period, so 440 Hz over 0.4 s gives about 352 crossings, and 352 /
  // 2 / 0.4 = 440. One crossing more or less shifts the result by 1.25 Hz there, and by more in a
  // shorter range, which is why the callers allow a tolerance. The range isn't clamped: it must be
  // non-empty and lie inside the clip.
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
  return crossings / 2.0 / (static_cast<double>(to - from) / clip.sampleRate);
}

float Peak(const engine::AudioClip& clip, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  // Both ends are clamped to the clip, so the default end means "to the last sample". An empty
  // range gives 0, the same as silence, so a check for silence must use a range that really lies
  // in the clip.
  const auto begin = clip.samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, clip.samples.size()));
  const auto end = clip.samples.begin() + static_cast<std::ptrdiff_t>(std::min(to, clip.samples.size()));
  float peak = 0;
  for (auto at = begin; at < end; ++at) peak = std::max(peak, std::abs(*at));
  return peak;
}

engine::SoundRecipes ParseOrFail(const std::string& json) {
  auto recipes = SoundSynth::Parse(json, "test.json");
  // Records the failure without stopping, since a fatal assertion can't be used in a function that
  // returns a value. The caller goes on with empty recipes.
  if (!recipes) ADD_FAILURE() << recipes.GetError().message;
  return recipes ? *recipes : engine::SoundRecipes{};
}

TEST(SoundSynthTest, ToneHasItsPitchLengthAndEnvelope) {
  const auto recipes = ParseOrFail(R"({"sampleRate": 48000, "clips": {"A": {"length": 0.5, "layers": [
      {"wave": "sine", "frequency": 440, "attack": 0.1}]}}})");
  const engine::AudioClip clip = SoundSynth::Synthesize("A", recipes.clips.at("A"), recipes.sampleRate);
  EXPECT_EQ(clip.sampleRate, 48000);
  EXPECT_EQ(clip.samples.size(), 24000u);
  EXPECT_NEAR(MeasuredFrequency(clip, 4800, 24000), 440, 3);
  // The attack rises from silence; the end fades out instead of clicking.
  EXPECT_LT(Peak(clip, 0, 480), 0.15f);
  // The 0.1 s attack lasts 4800 samples at 48000, so full level is expected from here on, while
  // the first 480 samples are only a tenth of the way up.
  EXPECT_GT(Peak(clip, 4800, 9600), 0.9f);
  EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
}

TEST(SoundSynthTest, SweepsNotesAndRests) {
  const auto recipes = ParseOrFail(R"({"clips": {"S": {"length": 1.0, "layers": [
      {"wave": "sine", "frequency": 200, "to": 800, "attack": 0}]},
    "N": {"length": 0.6, "layers": [{"wave": "square", "notes": ["A4", "-", "A5"], "step": 0.2, "attack": 0}]}}})");
  // These recipes give no sample rate; the indices below count on 44100 a second, which makes 4410
  // samples the first tenth of the sweep.
  const auto sweep = SoundSynth::Synthesize("S", recipes.clips.at("S"), recipes.sampleRate);
  EXPECT_LT(MeasuredFrequency(sweep, 0, 4410), 260);
  EXPECT_GT(MeasuredFrequency(sweep, 39690, 44100), 700);

  // Each 0.2 s step is 8820 samples: A4 from 0, the rest from 8820, A5 from 17640. The measured
  // ranges stay inside their steps, clear of the edges.
  const auto notes = SoundSynth::Synthesize("N", recipes.clips.at("N"), recipes.sampleRate);
  EXPECT_NEAR(MeasuredFrequency(notes, 1000, 8000), 440, 8);
  EXPECT_EQ(Peak(notes, 8900, 17500), 0.0f);  // the rest
  EXPECT_NEAR(MeasuredFrequency(notes, 18640, 25640), 880, 12);
}

TEST(SoundSynthTest, NoiseIsRepeatableAndLoudClipsAreLevelled) {
  const auto recipes = ParseOrFail(R"({"clips": {"Hiss": {"length": 0.2, "volume": 3, "layers": [
      {"wave": "noise"}, {"wave": "noise", "lowpass": 500}]}}})");
  const auto first = SoundSynth::Synthesize("Hiss", recipes.clips.at("Hiss"), recipes.sampleRate);
  const auto second = SoundSynth::Synthesize("Hiss", recipes.clips.at("Hiss"), recipes.sampleRate);
  EXPECT_EQ(first.samples, second.samples);
  // Volume 3 would go far past full scale. The two bounds together show that the clip is brought
  // down to a peak near 0.95 and no further.
  EXPECT_LE(Peak(first), 0.95f + 1e-6f);
  EXPECT_GT(Peak(first), 0.9f);
  // The same recipe under another name, so only the name can change the samples.
  const auto other = SoundSynth::Synthesize("Other", recipes.clips.at("Hiss"), recipes.sampleRate);
  EXPECT_NE(first.samples, other.samples);  // seeded by the name: two clips never share their noise
}

TEST(SoundSynthTest, LoopWrapsNoteTailsToTheStart) {
  const auto recipes = ParseOrFail(R"({"clips": {"L": {"length": 1.0, "loop": true, "layers": [
      {"wave": "sine", "frequency": 300, "start": 0.9, "duration": 0.3, "attack": 0}]},
    "O": {"length": 1.0, "layers": [{"wave": "sine", "frequency": 300, "start": 0.9, "duration": 0.3, "attack": 0}]}}})");
  const auto looped = SoundSynth::Synthesize("L", recipes.clips.at("L"), recipes.sampleRate);
  const auto once = SoundSynth::Synthesize("O", recipes.clips.at("O"), recipes.sampleRate);
  // The tone runs from 0.9 to 1.2 s in a 1 s clip. Looped, its last 0.2 s (8820 samples) land at
  // the start; unlooped, they are cut off.
  EXPECT_GT(Peak(looped, 0, 4000), 0.5f);
  EXPECT_EQ(Peak(once, 0, 4000), 0.0f);
}

TEST(SoundSynthTest, NoteNames) {
  EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency("A4"), 440);
  EXPECT_NEAR(SoundSynth::NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(SoundSynth::NoteFrequency("C#5"), SoundSynth::NoteFrequency("Db5"), 0.001f);
  // Octaves may be negative: five below A4 is 440 / 32 = 13.75.
  EXPECT_NEAR(SoundSynth::NoteFrequency("A-1"), 13.75f, 0.001f);
  // A frequency of 0 marks a name that can't be read, such as one with no octave, two octave
  // digits or a small letter.
  for (const char* bad : {"", "H4", "A", "A44", "C#", "Cx4", "a4"}) EXPECT_EQ(SoundSynth::NoteFrequency(bad), 0) << bad;
}

struct BadRecipe {
  const char* json;
  const char* message;  // the path and the fault
};

class SoundSynthRejects : public testing::TestWithParam<BadRecipe> {};

TEST_P(SoundSynthRejects, NamingThePathAndTheFault) {
  const auto recipes = SoundSynth::Parse(GetParam().json, "sounds.json");
  // Fatal, because the error is read next and exists only when parsing failed.
  ASSERT_FALSE(recipes);
  EXPECT_NE(recipes.GetError().message.find(GetParam().message), std::string::npos) << recipes.GetError().message;
  // Searching backwards from position 0 can match only at the very start, so this tests for the
  // prefix.
  EXPECT_EQ(recipes.GetError().message.rfind("sounds.json: ", 0), 0u);
}

// Some rows hold more than one fault and so fix the order of the checks: the bad "loop" is
// reported before the empty "layers" beside it. List positions in a path count from 0, so
// "notes/1" is the second note.
const BadRecipe kBadRecipes[] = {
    {"{", "/: not valid JSON"},
    {"[]", "/: expected an object"},
    {R"({"clips": {}})", "/clips: expected an object of clips"},
    {R"({"clip": {}})", "/clip: unknown key"},
    {R"({"sampleRate": 10, "clips": {"A": {}}})", "/sampleRate: expected a number from 8000"},
    {R"({"clips": {"A": {"layers": [{"wave": "sine", "frequency": 1}]}}})", "/clips/A/length: missing"},
    {R"({"clips": {"A": {"length": -1, "layers": []}}})", "/clips/A/length: expected a number"},
    {R"({"clips": {"A": {"length": 1, "layers": []}}})", "/clips/A/layers: expected a non-empty list"},
    {R"({"clips": {"A": {"length": 1, "loop": 1, "layers": []}}})", "/clips/A/loop: expected true or false"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sinus"}]}}})",
     "/clips/A/layers/0/wave: unknown wave 'sinus'"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"frequency": 3}]}}})", "/clips/A/layers/0/wave: expected one of"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine"}]}}})", "/clips/A/layers/0: a tone needs a frequency"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "frequency": "x"}]}}})",
     "/clips/A/layers/0/frequency: expected a number"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "frequency": 1e9}]}}})",
     "/clips/A/layers/0/frequency: expected a number from 1 to 20000"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "frequency": 1, "pitch": 2}]}}})",
     "/clips/A/layers/0/pitch: unknown key"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "notes": ["A4"]}]}}})",
     "/clips/A/layers/0/step: notes need a step"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "step": 0.1, "notes": ["A4", "Z9"]}]}}})",
     "/clips/A/layers/0/notes/1: expected a note name"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "step": 0.1, "notes": []}]}}})",
     "/clips/A/layers/0/notes: expected a non-empty list"},
    {R"({"clips": {"A": {"length": 1, "layers": [{"wave": "sine", "frequency": 5, "start": 2}]}}})",
     "/clips/A/layers/0/start: expected a number from 0 to 1"},
};
// Every row runs as its own test, numbered by its position, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Recipes, SoundSynthRejects, testing::ValuesIn(kBadRecipes));

}  // namespace
