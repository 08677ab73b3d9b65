// Music and effects: which clip each effect plays, the kiss clips in turn, empty lists, the
// snapshots, the cross-fade and a source's playback position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ContentFolder.h"
#include "platform/engine/Audio.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SoundSynth.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Sound::PlaylistManager;
using Managers::Sound::PlaylistType;
using Managers::Sound::SfxClip;
using Managers::Sound::SFXManager;
using Managers::Sound::SnapshotType;

// Makes a silent clip that can be told apart by its name, which is what the audio output reports.
// At 100 samples a second the length is easy to follow: 4 seconds give 400 samples.
std::shared_ptr<const engine::AudioClip> NamedClip(std::string name, double seconds = 1) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = 100;
  clip->samples.assign(static_cast<std::size_t>(seconds * 100), 0.0f);
  return clip;
}

// The preferences base comes first, so it is built before the scene and destroyed after it, and
// the scene's components live wholly within the test preferences.
class Sound : public testing_support::TestPreferences, public testing_support::SceneTest {
 protected:
  Sound() {
    auto& object = world.CreateObject("SFXManager");
    sfx = &object.AddComponent<SFXManager>();
    // The source is assigned before the first frame, so the manager has it by the time it starts.
    // The drain after that frame drops whatever start-up played, and a test hears only its own
    // clips.
    sfx->mySource = &object.AddComponent<engine::AudioSource>();
    RunFrames(1);
    (void)engine::AudioOutput::Drain();
  }
  // The names of the clips started since the last call.
  std::vector<std::string> Played() {
    // Draining empties the output, so a clip is reported once, in the order played. Forgetting to
    // call this between two plays would mix their names.
    std::vector<std::string> names;
    for (const auto& sound : engine::AudioOutput::Drain()) names.push_back(sound.clip);
    return names;
  }
  SFXManager* sfx = nullptr;
};

using SingleField = SFXManager::Clip SFXManager::*;
using ListField = SFXManager::Clips SFXManager::*;

TEST_F(Sound, EachEffectPlaysItsOwnClip) {
  // Each row pairs an effect with a pointer to the member that should hold its clip, so one loop
  // can fill the field and play the effect for the whole table.
  const std::pair<SfxClip, SingleField> singles[] = {
      {SfxClip::Whistle, &SFXManager::whistle},           {SfxClip::LevelComplete, &SFXManager::levelComplete},
      {SfxClip::LevelFailed, &SFXManager::levelFailed},   {SfxClip::ClickButton, &SFXManager::clickButton},
      {SfxClip::MenuOpen, &SFXManager::menuOpen},         {SfxClip::MenuClose, &SFXManager::menuClose},
      {SfxClip::ClickCupid, &SFXManager::clickCupid},     {SfxClip::ClickShuffle, &SFXManager::clickShuffle},
      {SfxClip::ClickSeal, &SFXManager::clickSeal},       {SfxClip::PowerUpCupid, &SFXManager::cupid},
      {SfxClip::PowerUpShuffle, &SFXManager::shuffle},    {SfxClip::PowerUpSeal, &SFXManager::seal},
      {SfxClip::EggCrackle, &SFXManager::eggCrackle},     {SfxClip::BirdFly, &SFXManager::birdFly},
      {SfxClip::SelectSnow, &SFXManager::clickFrozen},    {SfxClip::LevelStart, &SFXManager::levelStart},
      {SfxClip::FallInLove, &SFXManager::fallInLove},     {SfxClip::TurnFallInLove, &SFXManager::turnFallInLove},
      {SfxClip::HeartBurst, &SFXManager::heartBurst},     {SfxClip::ClickObstacle, &SFXManager::clickObstacle},
      {SfxClip::LipFlySlider, &SFXManager::lipFlySlider}, {SfxClip::IceMelt, &SFXManager::iceMelt}};
  const std::pair<SfxClip, ListField> lists[] = {{SfxClip::Blob, &SFXManager::blob},
                                                 {SfxClip::Correct, &SFXManager::correct},
                                                 {SfxClip::Wrong, &SFXManager::wrong},
                                                 {SfxClip::Combo, &SFXManager::combo},
                                                 {SfxClip::EggBreak, &SFXManager::eggBreak},
                                                 {SfxClip::CharactersBurstSound, &SFXManager::charactersBurstSound},
                                                 {SfxClip::Coal, &SFXManager::coal},
                                                 {SfxClip::Pearl, &SFXManager::pearl},
                                                 {SfxClip::Box, &SFXManager::box}};
  for (const auto& [type, field] : singles) {
    // The enum's number makes the name unique. Fields filled in earlier rounds keep their own
    // names, so an effect wired to the wrong field plays a different name or nothing.
    const std::string name = "single " + std::to_string(static_cast<int>(type));
    sfx->*field = NamedClip(name);
    sfx->Play(type, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{name}) << type;
  }
  for (const auto& [type, field] : lists) {
    const std::string prefix = "list " + std::to_string(static_cast<int>(type)) + ":";
    sfx->*field = {NamedClip(prefix + "0"), NamedClip(prefix + "1"), NamedClip(prefix + "2")};
    std::set<std::string> heard;
    // The pick is random, so the test needs many draws. If the three clips are equally likely, the
    // chance that 60 draws miss one of them is about 3 * (2/3)^60, less than one in a billion.
    for (int i = 0; i < 60; ++i) {
      sfx->Play(type, 1);
      for (const std::string& name : Played()) heard.insert(name);
    }
    EXPECT_EQ(heard.size(), 3u) << type << ": every clip of the list comes up";
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test. The colon in the prefix keeps a one-digit number from matching a longer one that
    // begins with the same digit.
    EXPECT_EQ(heard.begin()->rfind(prefix, 0), 0u) << type;
  }
}

TEST_F(Sound, CupidAndValuesOutsideTheTableThrow) {
  // Cupid is a real value of the enum, yet it has no clip of its own: the cupid sounds are
  // ClickCupid and PowerUpCupid. It must throw just like the numbers outside the table, not stay
  // silent.
  for (const int value : {static_cast<int>(SfxClip::Cupid), 33, -1})
    EXPECT_THROW(sfx->Play(static_cast<SfxClip>(value), 1), std::out_of_range) << value;
}

TEST_F(Sound, TheKissClipsPlayInTurnAcrossLevels) {
  sfx->kissHorny = {NamedClip("A"), NamedClip("B"), NamedClip("C")};
  std::vector<std::string> heard;
  // Six plays of three clips go round the list twice, which shows both the fixed order and the
  // wrap back to the first.
  for (int i = 0; i < 6; ++i) {
    sfx->Play(SfxClip::KissHornyCorrect, 1);
    for (const std::string& name : Played()) heard.push_back(name);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
  // The list gets shorter while the turn goes on, so the position must be kept within the new
  // length. With one clip, every play gives that clip.
  sfx->kissHorny = {NamedClip("only")};
  for (int i = 0; i < 3; ++i) {
    sfx->Play(SfxClip::KissHornyCorrect, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"only"});
  }
}

TEST_F(Sound, AnEmptyListPlaysNothingAndSaysSoOnce) {
  // The capture has to be in place before the first play, since that is the one that logs.
  testing_support::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    sfx->Play(SfxClip::Blob, 1);
    sfx->Play(SfxClip::KissHornyCorrect, 1);
  }
  EXPECT_TRUE(Played().empty());
  // Six plays over two empty lists give two warnings, so the note that a list was reported is kept
  // per list and not once for the manager.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "once for each list";
}

TEST_F(Sound, TheTwoGroupsSwitchApartAndAMissingSnapshotDoesNothing) {
  // Each group gets its own mixer with the same snapshot names. A manager that reached the wrong
  // mixer would still find a snapshot, and only the volumes would show it.
  engine::AudioMixer music("Music"), effects("Effects");
  for (auto* mixer : {&music, &effects}) {
    mixer->AddSnapshot("On", 1);
    mixer->AddSnapshot("Mute", 0);
  }
  auto& playlistObject = world.CreateObject("PlaylistManager");
  auto& playlist = playlistObject.AddComponent<PlaylistManager>();
  playlist.on = {&music, "On"};
  playlist.mute = {&music, "Mute"};
  sfx->on = {&effects, "On"};
  sfx->mute = {&effects, "Mute"};
  // Both groups are switched on first, so the effects' volume of 1 was set on purpose and the
  // music's 0 below is a real change.
  playlist.SetVolume(true);
  sfx->SetVolume(true);
  playlist.SetVolume(false);
  EXPECT_EQ(music.Volume(), 0);
  EXPECT_EQ(effects.Volume(), 1) << "muting the music leaves the effects";
  // An empty snapshot has no mixer to switch. The request is ignored and the volume stays at 1,
  // while a value outside the enum throws.
  sfx->mute = {};
  sfx->UpdateSnapshot(SnapshotType::Mute);
  EXPECT_EQ(effects.Volume(), 1);
  EXPECT_THROW(sfx->UpdateSnapshot(static_cast<SnapshotType>(7)), std::out_of_range);
}

// The manager has two sources so that one can open while the other closes. The fields are filled
// before the first frame, and 0.6 is the full music volume that the tests measure against.
class Music : public testing_support::TestPreferences, public testing_support::SceneTest {
 protected:
  Music() {
    auto& object = world.CreateObject("PlaylistManager");
    playlist = &object.AddComponent<PlaylistManager>();
    playlist->source1 = &world.CreateObject("Source1", &object.GetTransform()).AddComponent<engine::AudioSource>();
    playlist->source2 = &world.CreateObject("Source2", &object.GetTransform()).AddComponent<engine::AudioSource>();
    playlist->source1->loop = playlist->source2->loop = true;
    playlist->idleClip = NamedClip("idle", 4);
    playlist->volume = 0.6f;
    RunFrames(1);
  }
  PlaylistManager* playlist = nullptr;
};

TEST_F(Music, TheIdleTrackAfterTheGameStartsIsNoChange) {
  playlist->StartGame();
  EXPECT_TRUE(playlist->source1->IsPlaying());
  EXPECT_FLOAT_EQ(playlist->source1->volume, 0.6f);
  // StartGame already plays the idle track on source 1, so asking for it again must not begin a
  // fade to source 2. Null asks for no track and changes nothing either, while an unknown type
  // throws.
  playlist->ChangeTrack(PlaylistType::Idle, false);
  playlist->ChangeTrack(PlaylistType::Null, false);
  EXPECT_FALSE(playlist->source2->IsPlaying());
  EXPECT_TRUE(playlist->IsSource1Playing());
  EXPECT_THROW(playlist->ChangeTrack(static_cast<PlaylistType>(5), false), std::out_of_range);
}

TEST_F(Music, TheCrossFadeMovesTheVolumesApartAndKeepsTheirSum) {
  // With nothing playing yet, source 2 counts as the current one and source 1 opens.
  playlist->source2->clip = playlist->idleClip;
  playlist->source2->Play();
  RunFrames(96);  // 1.5 s into the loop
  playlist->ChangeTrack(PlaylistType::Idle, false);
  EXPECT_TRUE(playlist->source1->IsPlaying());
  // 96 frames are 96 / 64 = 1.5 s into the 4-second loop. The opening source has to start there,
  // or the two would play the same music out of step during the fade.
  EXPECT_NEAR(playlist->source1->PlaybackTime(), 1.5, 1e-6) << "the new track goes on at the same time offset";
  EXPECT_TRUE(playlist->IsSource1Playing());
  float lastOpening = 0;
  // These 64 frames are one second, by which the fade must be complete. The sum is checked in each
  // frame, so a dip or a swell halfway would show, and the opening volume may rest but never fall.
  for (int frame = 0; frame < 64; ++frame) {
    RunFrames(1);
    const float opening = playlist->source1->volume, closing = playlist->source2->volume;
    EXPECT_NEAR(opening + closing, 0.6f, 1e-5f);
    EXPECT_GE(opening, lastOpening);
    lastOpening = opening;
  }
  EXPECT_FLOAT_EQ(playlist->source1->volume, 0.6f);
  EXPECT_FLOAT_EQ(playlist->source2->volume, 0);
  EXPECT_TRUE(playlist->source2->IsPlaying()) << "the closing source is left at volume 0, not stopped";
}

TEST_F(Music, AFadeOfNoLengthChangesNoVolume) {
  playlist->changeTrackTime = 0;
  // 0.3 is neither silence nor the full 0.6, so a write of either end value by the fade would be
  // seen.
  playlist->source1->volume = playlist->source2->volume = 0.3f;
  playlist->ChangeTrack(PlaylistType::Idle, true);
  RunFrames(5);
  EXPECT_FLOAT_EQ(playlist->source1->volume, 0.3f);
  EXPECT_FLOAT_EQ(playlist->source2->volume, 0.3f);
}

TEST_F(Music, ASourcesPositionRunsLoopsAndStartsWhereItWasSet) {
  engine::AudioSource& source = *playlist->source1;
  source.clip = NamedClip("two seconds", 2);
  // The position is set before Play and must survive it. The output's record of the start is
  // compared exactly, which works because 0.5 has an exact binary form.
  source.SetPlaybackTime(0.5);
  source.Play();
  ASSERT_EQ(engine::AudioOutput::Drain().back().startTime, 0.5);
  RunFrames(64);
  EXPECT_NEAR(source.PlaybackTime(), 1.5, 1e-6);
  // The position would be 0.5 + 2 = 2.5 s in a 2-second clip, so the loop brings it back to 0.5.
  RunFrames(64);
  EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-6) << "a loop goes round";
  source.loop = false;
  // From 0.5 s the clip has 1.5 s left, which is 96 frames, so 128 frames run well past its end. A
  // finished source reports position 0, not the clip's length.
  RunFrames(128);
  EXPECT_FALSE(source.IsPlaying()) << "a one-time clip ends";
  EXPECT_EQ(source.PlaybackTime(), 0);
}

// The shipped recipes against what the game asks for: every effect of the game's clip table, by
// the name it plays it under, and the music the game scene loops. Each is there, audible,
// unclipped and unlike every other clip.
class ShippedSounds : public testing_support::BoardTest {};

// The largest distance from zero, whichever the sign. A clip with no samples gives 0 and so fails
// the audible check.
float Peak(const engine::AudioClip& clip) {
  float peak = 0;
  for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(ShippedSounds, EveryClipTheGameAsksForIsAudibleAndDistinct) {
  // The names come from the enum's own table, so an effect added there is checked here without
  // touching this test.
  std::vector<std::string> wanted(Managers::EnumNames<SfxClip>::names.begin(),
                                  Managers::EnumNames<SfxClip>::names.end());
  const auto* playlist = world.FindFirst<PlaylistManager>();
  // The clip's name is read on the next line, so a scene without the manager or its track must end
  // the test here.
  ASSERT_TRUE(playlist && playlist->idleClip);
  const std::string music = playlist->idleClip->name;
  wanted.push_back(music);

  auto recipes = engine::SoundSynth::Load((app::ResolveContentFolder() / "sounds.json").string());
  ASSERT_TRUE(recipes) << recipes.GetError().message;
  // All recipes are synthesized once before any comparison, because each wanted clip is held
  // against every other recipe, including those that no effect asks for.
  std::map<std::string, engine::AudioClip> clips;
  for (const auto& [name, recipe] : recipes->clips)
    clips.emplace(name, engine::SoundSynth::Synthesize(name, recipe, recipes->sampleRate));
  for (const std::string& name : wanted) {
    SCOPED_TRACE(name);
    const auto found = clips.find(name);
    ASSERT_NE(found, clips.end());
    EXPECT_GT(Peak(found->second), 0.1f);
    // The limit leaves headroom below full scale at 1, and the tiny addition allows for float
    // rounding in a clip scaled to exactly 0.95.
    EXPECT_LE(Peak(found->second), 0.95f + 1e-6f);
    for (const auto& [other, clip] : clips) {
      if (other == name) continue;
      // Whole sample lists are compared, so a recipe copied under a second name fails even though
      // both names exist.
      EXPECT_NE(clip.samples, found->second.samples) << "same as " << other;
    }
  }
  // Looping is a property of the recipe, not of the samples, so it is read from there.
  EXPECT_TRUE(recipes->clips.at(music).loop);
}

}  // namespace
