#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Result.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of a sound recipe: a tone (or noise) with an envelope, played once or as a run of notes.
struct SoundLayer {
  Wave wave = Wave::Sine;
  float frequency = 440;     // Hz at the start of each note
  float toFrequency = 0;     // Hz at the end of each note (a sweep); 0 keeps the start pitch
  std::vector<float> notes;  // Hz per step, 0 for a rest; empty plays one tone of `frequency`
  float step = 0;            // seconds between notes
  float start = 0;           // seconds into the clip
  float duration = 0;        // seconds per note (or of the tone); 0 lasts to the next note or the clip end
  float attack = 0.005f;     // seconds of linear rise
  float decay = 0;           // exponential fall time constant in seconds; 0 holds the level
  float volume = 1;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  float lowpass = 0;       // Hz, one-pole filter; 0 is off
  float highpass = 0;      // Hz, one-pole filter; 0 is off
};

// A clip made from layers. A looping clip wraps the tails of its notes round to its start, so the
// loop has no seam.
struct SoundRecipe {
  float length = 0;  // seconds
  float volume = 1;
  bool loop = false;
  std::vector<SoundLayer> layers;
};

struct SoundRecipes {
  int sampleRate = 44100;
  std::map<std::string, SoundRecipe> clips;  // sorted, so every run builds them in one order
};

// The synthesiser behind the game's sounds: no recorded audio ships, every clip is built at start
// from a short recipe. Pure and deterministic (noise comes from a generator seeded by the name).
class SoundSynth {
 public:
  // Reads recipes from JSON text; `source` names the file in error messages, which also give the
  // JSON path of the fault.
  [[nodiscard]] static Result<SoundRecipes> Parse(std::string_view json, std::string_view source);
  [[nodiscard]] static Result<SoundRecipes> Load(const std::string& path);

  // The samples of one clip, mono at `sampleRate`, peaking at no more than 0.95.
  [[nodiscard]] static AudioClip Synthesize(const std::string& name, const SoundRecipe& recipe, int sampleRate);

  // A note name ("A4", "C#5", "Bb3") as a frequency in Hz, or 0 when it is not one.
  [[nodiscard]] static float NoteFrequency(std::string_view note);
};

}  // namespace engine
