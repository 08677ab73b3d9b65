/*
 * Plays short hand-made clips through a mixer and compares the mixed frames and the voice count
 * with values worked out by hand. Each clip goes from floats to 16-bit samples before it is
 * started, and pulling frames from the mixer moves its voices on, so the order of mixes, stops and
 * refreshes is part of each case. The last test checks the sample conversion alone.
 */
#include "desktop/VoiceMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using desktop::VoiceMixer;

// The default rate equals that of the mixers built with 100, so there one sample fills one frame.
std::shared_ptr<const desktop::PcmClip> Clip(std::vector<float> samples, int rate = 100) {
  engine::AudioClip clip;
  clip.name = "test";
  clip.sampleRate = rate;
  clip.samples = std::move(samples);
  return desktop::PcmClip::From(clip);
}

// The clips hold 16-bit samples: a mixed value is the expected one within that step.
auto Near(std::vector<float> expected) { return testing::Pointwise(testing::FloatNear(1e-4f), expected); }

// The left channel of `frames` mixed frames (both channels carry the same mono voice).
std::vector<float> Mix(VoiceMixer& mixer, std::size_t frames) {
  // Filled with 99 so that a frame the mixer leaves unwritten fails the comparison instead of
  // passing as silence.
  std::vector<float> stereo(frames * 2, 99.0f);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left;
  for (std::size_t i = 0; i < frames; ++i) {
    EXPECT_EQ(stereo[i * 2], stereo[i * 2 + 1]);
    left.push_back(stereo[i * 2]);
  }
  return left;
}

const int kSourceA = 1;
const int kSourceB = 2;

TEST(VoiceMixerTest, OneShotPlaysOnceAtItsVolumeThenEnds) {
  VoiceMixer mixer(100);
  mixer.Start(Clip({0.2f, 0.4f, 0.6f}), {"test", 0.5f, nullptr, false, &kSourceA});
  EXPECT_THAT(Mix(mixer, 5), Near({0.1f, 0.2f, 0.3f, 0, 0}));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(VoiceMixerTest, LoopWrapsUntilItsSourceStops) {
  VoiceMixer mixer(100);
  mixer.Start(Clip({0.1f, 0.2f}), {"music", 1, nullptr, true, &kSourceA});
  mixer.Start(Clip({0.5f}), {"effect", 1, nullptr, false, &kSourceB});
  // The loop gives 0.1, 0.2, 0.1, 0.2, 0.1 and the one-shot adds 0.5 to the first frame only.
  EXPECT_THAT(Mix(mixer, 5), Near({0.6f, 0.2f, 0.1f, 0.2f, 0.1f}));
  mixer.StopSource(&kSourceB);  // the other source: the loop plays on
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.StopSource(&kSourceA);
  EXPECT_THAT(Mix(mixer, 2), Near({0, 0}));
}

TEST(VoiceMixerTest, MixerSnapshotsReachSoundsAlreadyPlaying) {
  engine::AudioMixer music("Music");
  music.AddSnapshot("on", 1);
  music.AddSnapshot("mute", 0);
  music.TransitionTo("on", 0);
  VoiceMixer mixer(100);
  mixer.Start(Clip({0.5f, 0.5f, 0.5f, 0.5f}), {"music", 1, &music, true, &kSourceA});
  EXPECT_THAT(Mix(mixer, 2), Near({0.5f, 0.5f}));
  music.TransitionTo("mute", 0);
  mixer.RefreshMixerVolumes();
  EXPECT_THAT(Mix(mixer, 2), Near({0, 0}));
}

TEST(VoiceMixerTest, LoudMixesAreLimitedAndOtherRatesResampled) {
  VoiceMixer mixer(200);
  mixer.Start(Clip({0.8f, 0.8f}), {"a", 1, nullptr, false, &kSourceA});
  mixer.Start(Clip({0.8f, 0.8f}), {"b", 1, nullptr, false, &kSourceB});
  // The two voices add up to 1.6, which is limited to 1.
  const std::vector<float> mixed = Mix(mixer, 4);  // 100 Hz clips at 200 Hz: each sample lasts two frames
  EXPECT_THAT(mixed, Near({1, 1, 1, 1}));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(VoiceMixerTest, AFullMixerDropsItsOldestOneShotButNeverTheMusic) {
  VoiceMixer mixer(100);
  mixer.Start(Clip({0.25f}), {"music", 1, nullptr, true, &kSourceA});
  // With the loop this makes six starts too many. The loop is the oldest voice of all, and the
  // ticks are silent, so the 0.25 below can only come from it.
  for (std::size_t i = 0; i < VoiceMixer::kMaxVoices + 5; ++i)
    mixer.Start(Clip({0.0f, 0.0f}), {"tick", 1, nullptr, false, &kSourceB});
  EXPECT_EQ(mixer.VoiceCount(), VoiceMixer::kMaxVoices);
  EXPECT_THAT(Mix(mixer, 1), Near({0.25f}));
}

}  // namespace

TEST(PcmClipTest, SamplesKeepTheirValueToSixteenBitsAndFullScaleIsLimited) {
  engine::AudioClip clip;
  clip.sampleRate = 22050;
  clip.samples = {0.0f, 0.5f, -0.5f, 0.95f, -1.0f, 1.0f, 1.7f, -3.0f};
  const auto pcm = desktop::PcmClip::From(clip);
  EXPECT_EQ(pcm->sampleRate, 22050);
  ASSERT_EQ(pcm->samples.size(), clip.samples.size());
  // The tolerance is half a 16-bit step: 0.95 * 32768 is 31129.6, so rounding to 31130 passes and
  // cutting to 31129 would not.
  const std::vector<float> kept = {0.0f, 0.5f, -0.5f, 0.95f, -1.0f, 32767 / 32768.0f, 32767 / 32768.0f, -1.0f};
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(pcm->At(i), kept[i], 1.0f / 65536) << "sample " << i;
}
