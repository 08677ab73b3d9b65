/*
 * Turns JSON descriptions of sounds into sample buffers. Load reads a file and passes its text to
 * Parse, which checks it clip by clip and layer by layer; one Reader goes through all these checks
 * and keeps the first fault, which becomes the returned error. Synthesize then renders a recipe on
 * its own: it mixes each layer's notes into one buffer through AddNote, applies the clip's volume
 * and lowers the result if it is too loud. The same name, recipe and sample rate give the same
 * noise each time.
 */
#include "platform/engine/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kTwoPi = 6.28318530718f;
constexpr float kMaxLength = 60;  // seconds: a clip longer than this is a typing error
constexpr float kMaxFrequency = 20000;
constexpr float kFadeOut = 0.004f;  // seconds at each note's end, so no note stops with a click
constexpr float kPeak = 0.95f;

// Collects the first fault with its JSON path; each check returns at once when one is known.
class Reader {
 public:
  // Only a view of the source name is kept, so the text behind it must outlive the reader.
  explicit Reader(std::string_view source) : _source(source) {}

  [[nodiscard]] bool Failed() const noexcept { return _error.has_value(); }
  // Call this only once Failed() is true: it reads the stored error without checking.
  [[nodiscard]] Error TakeError() { return Error{*_error}; }
  void Fail(const std::string& path, const std::string& what) {
    if (!_error) _error = std::string(_source) + ": " + (path.empty() ? "/" : path) + ": " + what;
  }

  // A missing key gives the fallback, which is not checked against the range. An empty result
  // means that a fault has been recorded.
  std::optional<float> Number(const Json& object, const std::string& path, const char* key, float fallback, float min,
                              float max) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    const std::string at = path + "/" + key;
    if (!found->is_number()) {
      Fail(at, "expected a number");
      return std::nullopt;
    }
    const double value = found->get<double>();
    if (!std::isfinite(value) || value < min || value > max) {
      Fail(at, "expected a number from " + Format(min) + " to " + Format(max) + ", got " + found->dump());
      return std::nullopt;
    }
    return static_cast<float>(value);
  }

 private:
  static std::string Format(float value) {
    std::string text = std::to_string(value);
    // The decimal point stops the stripping, so zeros of the whole part stay: 20000 is printed as
    // "20000.000000", cut to "20000." and then to "20000".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  }

  std::string_view _source;
  std::optional<std::string> _error;
};

std::optional<Wave> WaveNamed(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  return std::nullopt;
}

const char* const kLayerKeys[] = {"wave",        "frequency",    "to",      "notes",   "step",
                                  "start",       "duration",     "attack",  "decay",   "volume",
                                  "vibratoRate", "vibratoDepth", "lowpass", "highpass"};
const char* const kClipKeys[] = {"length", "volume", "loop", "layers"};

// An unknown key is a fault rather than ignored, so a misspelt setting cannot silently fall back
// to its default.
template <std::size_t N>
bool KnownKeys(Reader& reader, const Json& object, const std::string& path, const char* const (&keys)[N]) {
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; }) == std::end(keys)) {
      reader.Fail(path + "/" + key, "unknown key");
      return false;
    }
  }
  return true;
}

std::optional<SoundLayer> ReadLayer(Reader& reader, const Json& json, const std::string& path, float clipLength) {
  if (!json.is_object()) {
    reader.Fail(path, "expected an object");
    return std::nullopt;
  }
  if (!KnownKeys(reader, json, path, kLayerKeys)) return std::nullopt;
  SoundLayer layer;
  const auto wave = json.find("wave");
  if (wave == json.end() || !wave->is_string()) {
    reader.Fail(path + "/wave", "expected one of sine, square, triangle, saw, noise");
    return std::nullopt;
  }
  const auto named = WaveNamed(wave->get<std::string>());
  if (!named) {
    reader.Fail(path + "/wave", "unknown wave '" + wave->get<std::string>() + "' (sine, square, triangle, saw, noise)");
    return std::nullopt;
  }
  layer.wave = *named;

  // Does nothing once a fault is known and leaves the target alone on a bad value, so the calls
  // below can run in a row with a single check after them.
  const auto number = [&](const char* key, float fallback, float min, float max, float& into) {
    if (reader.Failed()) return;
    if (const auto value = reader.Number(json, path, key, fallback, min, max)) into = *value;
  };
  const bool tone = layer.wave != Wave::Noise;
  const bool hasNotes = json.contains("notes");
  if (tone && !hasNotes && !json.contains("frequency")) {
    reader.Fail(path, "a tone needs a frequency or notes");
    return std::nullopt;
  }
  // A noise layer may leave this out: AddNote draws its samples from the generator, whatever the
  // frequency.
  number("frequency", 440, 1, kMaxFrequency, layer.frequency);
  // 0 means no sweep: the pitch stays at the note's own frequency.
  number("to", 0, 0, kMaxFrequency, layer.toFrequency);
  number("start", 0, 0, clipLength, layer.start);
  // 0 leaves the choice to Synthesize: one step for a layer with notes, else the rest of the clip.
  number("duration", 0, 0, kMaxLength, layer.duration);
  number("attack", 0.005f, 0, kMaxLength, layer.attack);
  number("decay", 0, 0, kMaxLength, layer.decay);
  number("volume", 1, 0, 4, layer.volume);
  number("vibratoRate", 0, 0, 100, layer.vibratoRate);
  // In semitones: AddNote divides by 12 to get octaves, so 24 swings the pitch two octaves up and
  // down.
  number("vibratoDepth", 0, 0, 24, layer.vibratoDepth);
  number("lowpass", 0, 0, kMaxFrequency, layer.lowpass);
  number("highpass", 0, 0, kMaxFrequency, layer.highpass);
  number("step", 0, 0, kMaxLength, layer.step);
  if (reader.Failed()) return std::nullopt;

  if (hasNotes) {
    const Json& notes = json["notes"];
    if (!notes.is_array() || notes.empty()) {
      reader.Fail(path + "/notes", "expected a non-empty list of note names, frequencies or \"-\" for a rest");
      return std::nullopt;
    }
    if (layer.step <= 0) {
      reader.Fail(path + "/step", "notes need a step above 0 seconds");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const Json& note = notes[i];
      const std::string at = path + "/notes/" + std::to_string(i);
      if (note.is_string() && note.get<std::string>() == "-") {
        // A rest is stored as frequency 0, which Synthesize skips while the note still takes up
        // its step.
        layer.notes.push_back(0);
      } else if (note.is_string() && SoundSynth::NoteFrequency(note.get<std::string>()) > 0) {
        layer.notes.push_back(SoundSynth::NoteFrequency(note.get<std::string>()));
      } else if (note.is_number() && note.get<double>() >= 1 && note.get<double>() <= kMaxFrequency) {
        layer.notes.push_back(note.get<float>());
      } else {
        reader.Fail(at, "expected a note name like \"C#5\", a frequency in Hz or \"-\", got " + note.dump());
        return std::nullopt;
      }
    }
  }
  return layer;
}

std::optional<SoundRecipe> ReadRecipe(Reader& reader, const Json& json, const std::string& path) {
  if (!json.is_object()) {
    reader.Fail(path, "expected an object");
    return std::nullopt;
  }
  if (!KnownKeys(reader, json, path, kClipKeys)) return std::nullopt;
  SoundRecipe recipe;
  if (!json.contains("length")) {
    reader.Fail(path + "/length", "missing (seconds)");
    return std::nullopt;
  }
  // The length has to be read before the layers, because it is the upper limit for each layer's
  // start.
  if (const auto length = reader.Number(json, path, "length", 0, 0.001f, kMaxLength)) recipe.length = *length;
  if (const auto volume = reader.Number(json, path, "volume", 1, 0, 4)) recipe.volume = *volume;
  if (reader.Failed()) return std::nullopt;
  if (const auto loop = json.find("loop"); loop != json.end()) {
    if (!loop->is_boolean()) {
      reader.Fail(path + "/loop", "expected true or false");
      return std::nullopt;
    }
    recipe.loop = loop->get<bool>();
  }
  const auto layers = json.find("layers");
  if (layers == json.end() || !layers->is_array() || layers->empty()) {
    reader.Fail(path + "/layers", "expected a non-empty list of layers");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < layers->size(); ++i) {
    auto layer = ReadLayer(reader, (*layers)[i], path + "/layers/" + std::to_string(i), recipe.length);
    if (!layer) return std::nullopt;
    recipe.layers.push_back(std::move(*layer));
  }
  return recipe;
}

// A small fixed generator: the same name gives the same noise on every run and machine.
class Noise {
 public:
  // The state must not be 0: shifts and exclusive-ors would keep it at 0 forever, and every sample
  // would come out as -1.
  explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
  float Next() noexcept {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Maps the 32-bit state onto -1 to 1; a state of 2147483648 gives 0.
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t _state;
};

std::uint32_t Hash(std::string_view text, std::uint32_t salt) {
  std::uint32_t hash = 2166136261u ^ salt;
  // Without the cast, bytes above 127 would be negative where char is signed, and the same name
  // would hash differently between platforms.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

float Oscillator(Wave wave, float phase) {  // phase in cycles, [0, 1)
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5f ? 0.8f : -0.8f;  // a square sounds louder: level it with the others
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back: 0.25 and 0.75 both give 0.
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 0.8f * (2 * phase - 1);
    case Wave::Noise:
      // AddNote takes noise from its generator and does not ask for it here.
      return 0;
  }
  return 0;
}

// One note of a layer, added into `out` from `first` (a sample index that may pass the end:
// a looping clip wraps it round, a one-shot cuts it).
void AddNote(std::vector<float>& out, bool loop, const SoundLayer& layer, float frequency, long first, long count,
             int sampleRate, Noise& noise) {
  const long size = static_cast<long>(out.size());
  const float rate = static_cast<float>(sampleRate);
  const float seconds = static_cast<float>(count) / rate;
  // Without a sweep both ends are equal, so the ratio below is 1 and the frequency holds.
  const float endFrequency = layer.toFrequency > 0 ? layer.toFrequency : frequency;
  // An alpha of 1 makes the filter follow its input at once, which is how a lowpass of 0 switches
  // it off.
  const float lowpassAlpha = layer.lowpass > 0 ? 1 - std::exp(-kTwoPi * layer.lowpass / rate) : 1;
  const float highpassAlpha = layer.highpass > 0 ? std::exp(-kTwoPi * layer.highpass / rate) : 0;
  float phase = 0;
  float low = 0;
  float highIn = 0;
  float highOut = 0;
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (at >= size) {
      if (!loop) break;
      // The remainder also covers a note longer than the clip, which goes round several times and
      // adds onto itself.
      at %= size;
    }
    const float t = static_cast<float>(i) / rate;
    float value;
    if (layer.wave == Wave::Noise) {
      value = noise.Next();
    } else {
      // An exponential sweep sounds even across octaves.
      float f = frequency * std::pow(endFrequency / frequency, seconds > 0 ? t / seconds : 0);
      // The swing is applied as a power of two, so it covers equal musical intervals above and
      // below the note.
      if (layer.vibratoRate > 0)
        f *= std::pow(2.0f, layer.vibratoDepth / 12 * std::sin(kTwoPi * layer.vibratoRate * t));
      value = Oscillator(layer.wave, phase);
      // The phase is summed up sample by sample, not computed from t, so a changing frequency
      // bends the wave without a jump.
      phase += f / rate;
      phase -= std::floor(phase);
    }
    low += lowpassAlpha * (value - low);
    value = low;
    if (layer.highpass > 0) {
      // Passes on changes of the input and lets a steady level die away; the previous input and
      // output carry over from sample to sample.
      highOut = highpassAlpha * (highOut + value - highIn);
      highIn = value;
      value = highOut;
    }
    // A linear rise; the test for 0 avoids dividing by it and starts the note at full level.
    float envelope = layer.attack > 0 ? std::min(1.0f, t / layer.attack) : 1.0f;
    // `decay` is a time constant, not a length: that many seconds after the attack the level is
    // down to about 37%. With 0 the note holds its level.
    if (layer.decay > 0 && t > layer.attack) envelope *= std::exp(-(t - layer.attack) / layer.decay);
    // Full until the last 0.004 seconds, then down in a straight line: 0.002 seconds before the
    // end the factor is 0.5.
    envelope *= std::min(1.0f, (seconds - t) / kFadeOut);
    // Added, not assigned, so layers, overlapping notes and wrapped tails mix.
    out[static_cast<std::size_t>(at)] += value * envelope * layer.volume;
  }
}

}  // namespace

// Reads a letter, an optional '#' or 'b' and an octave of one digit with an optional minus.
// Anything else returns 0, which ReadLayer takes as "not a note".
float SoundSynth::NoteFrequency(std::string_view note) {
  if (note.size() < 2 || note.size() > 4) return 0;
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const char letter = note[0];
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  std::size_t at = 1;
  // The semitone may leave the range 0 to 11 without harm: "Cb4" gives -1, which comes out ten
  // semitones below A4, the pitch of B3.
  if (note[at] == '#') semitone += 1, ++at;
  else if (note[at] == 'b') semitone -= 1, ++at;
  if (at >= note.size()) return 0;
  int octave = 0;
  bool negative = false;
  if (note[at] == '-') negative = true, ++at;
  // Exactly one character must be left. The length is tested first, so "A-" is turned down before
  // anything past its end is read.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return 0;
  octave = (note[at] - '0') * (negative ? -1 : 1);
  // Semitones from A4, which is 9 above the C of its octave. "C#5" gives 12 + 1 - 9 = 4, about
  // 554.4 Hz.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

Result<SoundRecipes> SoundSynth::Parse(std::string_view text, std::string_view source) {
  Reader reader(source);
  // With exceptions switched off, malformed text comes back as a discarded value instead of a
  // throw.
  Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) {
    reader.Fail("", "not valid JSON");
    return reader.TakeError();
  }
  if (!json.is_object()) {
    reader.Fail("", "expected an object with \"clips\"");
    return reader.TakeError();
  }
  SoundRecipes recipes;
  for (const auto& [key, value] : json.items())
    if (key != "sampleRate" && key != "clips") reader.Fail("/" + key, "unknown key");
  if (const auto rate = reader.Number(json, "", "sampleRate", 44100, 8000, 192000)) {
    recipes.sampleRate = static_cast<int>(*rate);
  }
  if (reader.Failed()) return reader.TakeError();
  const auto clips = json.find("clips");
  if (clips == json.end() || !clips->is_object() || clips->empty()) {
    reader.Fail("/clips", "expected an object of clips by name");
    return reader.TakeError();
  }
  for (const auto& [name, value] : clips->items()) {
    auto recipe = ReadRecipe(reader, value, "/clips/" + name);
    // One bad clip fails the whole text; no partial set of recipes is returned.
    if (!recipe) return reader.TakeError();
    recipes.clips.emplace(name, std::move(*recipe));
  }
  return recipes;
}

Result<SoundRecipes> SoundSynth::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Error{path + ": cannot be read"};
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

AudioClip SoundSynth::Synthesize(const std::string& name, const SoundRecipe& recipe, int sampleRate) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate;
  const auto samples = static_cast<long>(std::lround(recipe.length * static_cast<float>(sampleRate)));
  // At least one sample, so wrapping by the buffer's size in AddNote cannot divide by zero.
  clip.samples.assign(static_cast<std::size_t>(std::max(samples, 1L)), 0.0f);
  const auto toSamples = [&](float seconds) {
    return static_cast<long>(std::lround(seconds * static_cast<float>(sampleRate)));
  };

  for (std::size_t index = 0; index < recipe.layers.size(); ++index) {
    const SoundLayer& layer = recipe.layers[index];
    // Each layer has its own generator, seeded by clip name and layer index, so noise layers of
    // one clip differ. Renaming the clip or reordering its layers changes the noise.
    Noise noise(Hash(name, static_cast<std::uint32_t>(index)));
    const long first = toSamples(layer.start);
    if (layer.notes.empty()) {
      const float duration = layer.duration > 0 ? layer.duration : recipe.length - layer.start;
      AddNote(clip.samples, recipe.loop, layer, layer.frequency, first, toSamples(duration), sampleRate, noise);
      continue;
    }
    // A duration above the step lets notes ring into the next ones; a shorter one leaves gaps.
    const float duration = layer.duration > 0 ? layer.duration : layer.step;
    for (std::size_t n = 0; n < layer.notes.size(); ++n) {
      if (layer.notes[n] <= 0) continue;  // a rest
      // Computed from the index so that rounding does not add up: steps of 0.125 seconds at 22050
      // Hz are 2756.25 samples, and the fifth note starts at 11025, not at 4 * 2756 = 11024.
      const long at = first + toSamples(layer.step * static_cast<float>(n));
      // Also for a looping clip: a note's tail may wrap round, but a note that would start past
      // the end is dropped.
      if (at >= static_cast<long>(clip.samples.size())) break;
      AddNote(clip.samples, recipe.loop, layer, layer.notes[n], at, toSamples(duration), sampleRate, noise);
    }
  }

  float peak = 0;
  for (float& sample : clip.samples) {
    sample *= recipe.volume;
    peak = std::max(peak, std::abs(sample));
  }
  // Only lowers, never raises, and by one factor for the whole clip, so the balance of the layers
  // stays: a peak of 1.9 halves every sample.
  if (peak > kPeak)
    for (float& sample : clip.samples) sample *= kPeak / peak;
  return clip;
}

}  // namespace engine
