/*
 * Checks playback by ear: test tones are encoded to Ogg, played through the engine, recorded and
 * measured for loudness and pitch. With the loopback open, Run takes one frame of sound for every
 * engine step, and Listen turns the samples into a level for each ear and a frequency. Every
 * second of a test clip has its own tone, so the frequency tells where in the clip playback
 * stands. The last two tests open no loopback and read the source's own clock and state instead.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

constexpr int kRate = 22050;
constexpr float kLevel = 0.4f;

// An Ogg file with one second of each of these frequencies.
std::string Tones(std::initializer_list<float> frequencies, int channels) {
  std::vector<float> samples;
  for (const float frequency : frequencies) {
    for (int i = 0; i < kRate; ++i) {
      // Writes the same value once per channel, which gives the interleaved order that the encoder
      // expects.
      samples.insert(samples.end(), channels, kLevel * std::sin(kTwoPi * frequency * static_cast<float>(i) / kRate));
    }
  }
  const TempFolder folder;
  const std::filesystem::path path = folder.Path() / "tones.ogg";
  SF_INFO info{.samplerate = kRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // This call counts single values, not frames, so a stereo clip passes twice its number of
  // frames.
  sf_write_float(file, samples.data(), std::ssize(samples));
  sf_close(file);
  return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

const TestFiles& Files() {
  // Encoded once and shared by all tests. The short clip is 2 s in mono, the long one 6 s in
  // stereo.
  static const TestFiles files = {
      {"Audio/test/short.ogg", Tones({400, 800}, 1)},
      {"Audio/test/long.ogg", Tones({300, 400, 500, 600, 700, 800}, 2)},
      {"Audio/test/damaged.ogg", "OggS and no more"},
      {"Speaker.yaml", "components: {AudioSource: {clip: test/short, group: Music, playOnCreation: true}}"},
      {"Mute.yaml", "components: {AudioSource: {clip: test/absent}}"},
  };
  return files;
}

struct Heard {
  Vec2 level;  // The amplitude of a steady tone in each ear.
  float frequency = 0;
};

class AudioTest : public testing::Test {
 protected:
  static Ref<AudioSource> MakeSource(std::string_view clip) {
    const Ref<AudioSource> source = Node::Create("Source")->AddComponent<AudioSource>();
    source->clip = AudioClip(clip);
    return source;
  }

  std::vector<Vec2> Run(float seconds) {
    std::vector<Vec2> samples;
    for (int i = 0; i < std::lround(seconds * kFramesPerSecond); ++i) {
      engine.Step();
      // Takes exactly as much sound as the step has advanced the game, so the recording and the
      // frame clock stay together.
      std::ranges::copy(Audio::Record(kFrameTime), std::back_inserter(samples));
    }
    return samples;
  }

  // Takes a quarter of a second, and lets a change settle first.
  Heard Listen() {
    constexpr float kSettle = 0.05f;
    constexpr float kMeasure = 0.2f;
    Run(kSettle);
    const std::vector<Vec2> samples = Run(kMeasure);
    Vec2 energy;
    int waves = 0;
    // Starts at 1 because each sample is compared with the one before it.
    for (size_t i = 1; i < samples.size(); ++i) {
      energy += samples[i] * samples[i];
      // Counts upward zero crossings in the first ear. 80 of them in 0.2 s make 400 Hz, and one
      // more or less shifts the result by 5 Hz, hence the tolerance of 10 in the tests.
      waves += samples[i - 1].x < 0 && samples[i].x >= 0;
    }
    // The mean square of a sine is half its squared amplitude, so doubling it before the root
    // gives the amplitude back: 0.4 has a mean square of 0.08, and the root of 0.16 is 0.4.
    return {glm::sqrt(2.0f * energy / static_cast<float>(samples.size())), static_cast<float>(waves) / kMeasure};
  }

  TestEngine engine{Files()};
};

TEST_F(AudioTest, ToneIsHeardAtTheLevelThatDecibelsAndDistanceSay) {
  Audio::OpenLoopback();
  Node::Create("Ears")->AddComponent<AudioListener>()->GetNode().SetPosition3({100, 100, -10});
  const Ref<AudioSource> source = MakeSource("test/short");
  const auto level = [&] {
    source->Play();
    return Length(Listen().level);
  };
  const float full = level();
  EXPECT_NEAR(full, kLevel, kLevel / 4);

  // Between these distances the level falls in a straight line from 1 to 0: at 7 it is (12 - 7) /
  // 10 = 0.5, at 10 it is 0.2.
  source->minDistance = 2;
  source->maxDistance = 12;
  // The expected level is the product of the decibel factor, the volume and the distance factor:
  // -6.02 dB is 0.5, times volume 0.5, times 0.5 at distance 7, gives 0.125. The blend says how
  // much distance counts: at 0.25, a source out of range keeps 0.75.
  const struct {
    float decibels, volume, blend;
    Vec3 offset;
    float expected;
  } cases[] = {
      {0, 1, 1, {0, 2, 0}, 1},     {-20, 1, 1, {0, 0, 0}, 0.1f}, {0, 0.3f, 1, {0, 0, 0}, 0.3f},
      {0, 1, 1, {0, 7, 0}, 0.5f},  {0, 1, 1, {0, 0, 10}, 0.2f},  {-6.02f, 0.5f, 1, {0, -7, 0}, 0.125f},
      {0, 1, 1, {0, 12.5f, 0}, 0}, {0, 1, 0, {0, 50, 0}, 1},     {0, 1, 0.25f, {0, 50, 0}, 0.75f},
      {-80, 1, 0, {0, 0, 0}, 0},
  };
  // Must not touch the cases below, whose source is in the sounds group. Once it moves to Music,
  // -40 dB leaves 0.01 of the level.
  Mixer::SetDecibels("musicVol", -40);
  for (const auto& each : cases) {
    Mixer::SetDecibels("soundsVol", each.decibels);
    source->volume = each.volume;
    source->spatialBlend = each.blend;
    source->GetNode().SetPosition3(Vec3(100, 100, -10) + each.offset);
    EXPECT_NEAR(level() / full, each.expected, 0.005f) << "case " << &each - cases;
  }

  source->group = MixerGroup::Music;
  EXPECT_NEAR(level() / full, 0.01f, 0.001f);

  source->spatialBlend = 1;
  // Six units to one side: the nearer ear must be clearly louder, but the other may not fall
  // silent.
  source->GetNode().SetPosition({106, 100});
  const Vec2 ears = Listen().level;
  EXPECT_GT(ears.y, 1.5f * ears.x);
  EXPECT_GT(ears.x, 0);
}

TEST_F(AudioTest, ShortAndStreamedClipsSeekPausePitchAndLoopAlike) {
  Audio::OpenLoopback();
  for (const auto& [name, first] : {std::pair{"test/short", 400}, {"test/long", 300}}) {
    SCOPED_TRACE(name);
    const Ref<AudioSource> source = MakeSource(name);
    source->loop = true;
    // 0.9 s before the end is inside the last tone, 800 Hz in both clips. The first Listen leaves
    // 0.65 s, which the pause must not use up, and the second leaves 0.4 s.
    source->Seek(source->clip.Length() - 0.9f);
    source->Play();
    EXPECT_NEAR(Listen().frequency, 800, 10);

    source->Pause();
    Run(1);
    EXPECT_LT(Length(Listen().level), 0.001f);
    source->UnPause();
    EXPECT_NEAR(Listen().frequency, 800, 10);

    // Runs over the end with 0.1 s to spare, so the loop is back in its first tone.
    Run(0.5f);
    EXPECT_NEAR(Listen().frequency, first, 10);
    source->pitch = 1.5f;
    EXPECT_NEAR(Listen().frequency, first * 1.5f, 10);

    source->GetNode().Destroy();
    EXPECT_LT(Length(Listen().level), 0.001f);
  }
}

TEST_F(AudioTest, StreamPlaysWithoutAGapAndComesBackAfterAStall) {
  Audio::OpenLoopback();
  const Ref<AudioSource> music = MakeSource("test/long");
  music->Play();
  // 24 quarters are the whole 6 s of the clip, so any gap in the stream shows as a drop in one of
  // them. The next quarter must be silent.
  for (int quarter = 0; quarter < 24; ++quarter) EXPECT_NEAR(Listen().level.x, kLevel, 0.03f) << quarter;
  EXPECT_LT(Listen().level.x, 0.001f);
  EXPECT_FALSE(music->IsPlaying());

  music->Play();
  Run(0.5f);
  // Draws three seconds of sound without an engine step in between, so the stream gets no chance
  // to refill. It must recover once steps resume.
  Audio::Record(3);
  EXPECT_NEAR(Listen().level.x, kLevel, 0.05f);
}

TEST_F(AudioTest, CrowdOfSourcesLeavesVoicesForWhatCanBeHeard) {
  Audio::OpenLoopback();
  Node::Create("Ears")->AddComponent<AudioListener>();
  const Ref<Node> crowd = Node::Create("Crowd");
  for (int i = 0; i < 300; ++i) {
    const Ref<AudioSource> source = MakeSource("test/short");
    source->GetNode().SetParent(crowd);
    // Far too quiet to hear, but looped, so all 300 go on competing for voices.
    source->volume = 0.0001f;
    source->spatialBlend = 1;
    source->loop = true;
    source->Play();
  }
  const Ref<AudioSource> music = MakeSource("test/long");
  music->Play();
  EXPECT_NEAR(Listen().frequency, 300, 10);
  music->Stop();

  MakeSource("test/short")->Play();
  Run(1);
  // One move takes the whole crowd away, as the sources are its children. The short clip has run
  // for a second by now and so must be in its 800 Hz half.
  crowd->SetPosition({100, 0});
  const Heard late = Listen();
  EXPECT_GT(late.level.x, kLevel / 4);
  EXPECT_NEAR(late.frequency, 800, 10) << "it joins in where its clock has got to";
}

TEST_F(AudioTest, WithNoDeviceSourcesFollowTheFrameClock) {
  const Ref<AudioSource> source = MakeSource("test/short");
  EXPECT_FLOAT_EQ(source->clip.Length(), 2);
  source->pitch = 2;
  source->Play();
  // At pitch 2, 30 frames are half a second and advance the clip by one.
  engine.Step(30);
  EXPECT_NEAR(source->Time(), 1, 1e-3f);
  source->Play();
  // Play has started the clip again from 0. At double pitch its 2 s last 60 frames, so it still
  // plays after 59 and has ended after 61.
  engine.Step(59);
  EXPECT_TRUE(source->IsPlaying());
  engine.Step(2);
  EXPECT_FALSE(source->IsPlaying());
  // A clip that has run out is not paused, so this must not start it.
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());

  // Music is positioned first, and gets its clip and its start later.
  source->clip = {};
  // A position set without a clip has to be kept: 30 frames at pitch 2 then lead from 4 to 5.
  source->Seek(4);
  engine.Step();
  source->clip = AudioClip("test/long");
  source->Play();
  engine.Step(30);
  EXPECT_NEAR(source->Time(), 5, 1e-3f);

  source->GetNode().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Play on an inactive node has no effect.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AuthoredClipsLoadAndBadOnesAreReported) {
  const Ref<AudioSource> speaker = Instantiate(Resources::Load<AudioSource>("Speaker"));
  // Clip names compare without regard to case.
  EXPECT_EQ(speaker->clip, AudioClip("Test/Short"));
  EXPECT_TRUE(speaker->IsPlaying());

  EXPECT_FALSE(Resources::Load<AudioSource>("Mute")->clip);
  ExpectProblem("Mute.yaml");
  EXPECT_FALSE(AudioClip("test/absent"));
  ExpectProblem("test/absent");

  // The bad data is noticed only when it is played: the source stays stopped and the file is
  // reported.
  speaker->clip = AudioClip("test/damaged");
  speaker->Play();
  EXPECT_FALSE(speaker->IsPlaying());
  ExpectProblem("damaged.ogg");
}

}  // namespace
}  // namespace grubbin
