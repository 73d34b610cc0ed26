/*
 * Plays clips of known level or tone through audio sources and checks the mixed samples, mostly
 * without regard to a real device. AudioCapture collects what is mixed while frames are stepped,
 * and Heard reduces that to one peak per channel. Because a steady clip has a single level, the
 * sum heard tells which voices are playing and at what gain. Other tests follow the audio clock,
 * pausing, streaming and calls from a second thread.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// One channel at a constant level, one second long unless told otherwise, so that a peak can be
// read as a sum of gains.
std::shared_ptr<AudioClip> Steady(float value, size_t frames = MixRate, int rate = MixRate) {
  return AudioClip::FromSamples("steady", {rate, 1, std::vector(frames, value)});
}

Pcm Sine(float hertz, float seconds) {
  Pcm pcm;
  for (int i = 0; i < seconds * MixRate; ++i) {
    pcm.samples.push_back(0.5 * std::sin(2.0 * Pi * hertz * i / MixRate));
  }
  return pcm;
}

class AudioTest : public EngineTest {
 protected:
  static AudioSource& Source(std::shared_ptr<AudioClip> clip) {
    Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return *source;
  }

  // The peak of each channel in a frame, once changes have settled.
  Vec2 Heard() {
    // The first step lets gain changes take effect before capturing starts, and of the two
    // captured frames only the last sixtieth of a second is measured.
    Step();
    AudioCapture capture;
    Step(2);
    Vec2 peak;
    for (Vec2 frame : std::span(capture.frames).last(MixRate / 60))
      peak = glm::max(peak, glm::abs(frame));
    return peak;
  }
};

TEST_F(AudioTest, ScheduledClipsJoinToTheSample) {
  const struct {
    int rate, frames;
    double lead;
  } cases[] = {
      {48000, 1001, 0.1}, {48000, 4800, 0.0333333}, {22050, 1234, 0.07}, {44100, 441, 0.1}};
  for (auto [rate, frames, lead] : cases) {
    AudioCapture capture;
    double start = Audio::Now() + lead;
    AudioSource& first = Source(Steady(0.25f, frames, rate));
    first.PlayScheduled(start);
    Source(Steady(0.5f, frames, rate)).PlayScheduled(start + first.Clip()->Seconds());
    // A source counts as playing while it still waits for its scheduled start.
    EXPECT_TRUE(first.IsPlaying());
    RunFor(0.5f);

    std::vector<float> levels;
    std::vector<int> changes;
    for (int i = 1; i < std::ssize(capture.frames); ++i) {
      if (capture.frames[i] == capture.frames[i - 1]) continue;
      levels.push_back(capture.frames[i].x);
      changes.push_back(i);
    }
    // The first sample at or after the time at which that many clips have ended. The small
    // subtraction keeps a rounding error from pushing a time that falls exactly on a sample to the
    // next one.
    auto at = [&](int clips) {
      return std::ceil((lead + 1.0 * clips * frames / rate) * MixRate - 1e-6);
    };
    // Exactly three changes are allowed: a gap between the clips would add a level of 0, an
    // overlap one of 0.75.
    EXPECT_THAT(levels, ElementsAre(0.25f, 0.5f, 0)) << rate << " " << lead;
    EXPECT_THAT(changes, ElementsAre(at(0), at(1), at(2))) << rate << " " << lead;
  }
}

TEST_F(AudioTest, KeepsTimeWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  AudioDevice missing;
  // Game time stands still, yet the audio clock must run on. At double pitch, 15 frames of 1/60 s
  // move the position by 0.5 s.
  Time::SetScale(0);
  AudioSource& source = Source(Steady(0.5f));
  source.SetPitch(2);
  source.Play();
  Step(15);
  EXPECT_FLOAT_EQ(source.Position(), 0.5f);

  source.Pause();
  RunFor(1);
  EXPECT_FALSE(source.IsPlaying());
  float paused = source.Position();
  source.Play();
  EXPECT_EQ(source.Position(), paused);
  // 28 frames played reach 28 / 60 * 2 = 0.93 s, and 30 reach the clip's end at 1 s. The clock
  // counts the paused second too: 0.25 + 1 + 0.25 = 1.5.
  Step(13);
  EXPECT_TRUE(source.IsPlaying());
  Step(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(Audio::Now(), 1.5);
}

TEST_F(AudioTest, StreamedClipsSeekAndLoopLikeDecodedOnes) {
  Bytes file = EncodeSound(Sine(313, 5.1f), SoundFormat::OggVorbis);
  // Vorbis is lossy, so the streams are compared with the decoded file and not with the sine it
  // was made from.
  Pcm decoded = DecodeSound(file);
  int64_t position = 0;
  AudioClip::Generator generator{.frames = std::ssize(decoded.samples),
                                 .read =
                                     [&](std::span<float> samples) {
                                       for (float& sample : samples)
                                         sample = decoded.samples.at(position++);
                                     },
                                 .seek = [&](int64_t frame) { position = frame; }};
  for (auto clip :
       {AudioClip::FromGenerator("filled", generator, false),
        AudioClip::FromGenerator("pulled", generator, true), AudioClip::FromFile("file", file)}) {
    EXPECT_EQ(clip->IsStreamed(), clip->Name() != "filled");
    // Clips share this position, and filling the first one has already moved it to the end. As
    // at() throws past the last sample, a loop that forgets to seek is noticed.
    position = 0;
    AudioSource& source = Source(clip);
    source.SetLoop(true);
    source.SetPosition(4.5f);
    source.Play();
    RunFor(0.5f);
    AudioCapture capture;
    RunFor(0.3f);
    for (size_t i = 0; i < capture.frames.size(); ++i) {
      // Capturing begins at 4.5 + 0.5 = 5 s and lasts 0.3 s in a clip of about 5.1 s, so the
      // loop's seam lies within it.
      ASSERT_NEAR(capture.frames[i].y, decoded.samples[(5 * MixRate + i) % decoded.Frames()], 1e-5)
          << clip->Name() << " " << i;
    }
    clip->Close();
    Step();
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_THROW(AudioClip::FromFile("cut", Bytes(file.begin(), file.begin() + 40)), DecodeError);
}

TEST_F(AudioTest, OneShotsOverlapAndEndSoftlyWithTheirSource) {
  int started = 0;
  Audio::Started().Add(this, [&] { ++started; });
  AudioSource& source = Source(Steady(0.1f));
  source.Play();
  source.Play();
  source.PlayOneShot(Steady(0.2f));
  source.PlayOneShotAtVolume(Steady(0.8f), 0.5f);
  source.PlayOneShot(nullptr);
  // 0.1 + 0.2 + 0.8 * 0.5 = 0.7: the second Play restarts the clip instead of adding another 0.1.
  // Both count as started, the null one-shot does not.
  EXPECT_THAT(Heard(), IsNear(Vec2(0.7f)));
  EXPECT_EQ(started, 4);
  source.SetClip(nullptr);
  // Taking the clip away ends its 0.1 but leaves the one-shots playing.
  EXPECT_THAT(Heard(), IsNear(Vec2(0.6f)));
  EXPECT_TRUE(source.IsPlaying());

  AudioCapture capture;
  source.Object().Destroy();
  Step();
  // Neighbouring samples may differ by 0.01 at most, so the sound has to fade from 0.6 to silence
  // within the step, without a click.
  for (float last = 0.6f; Vec2 frame : capture.frames) {
    ASSERT_NEAR(frame.x, std::exchange(last, frame.x), 0.01f);
  }
  EXPECT_EQ(capture.frames.back(), Vec2(0));
}

// What a listener hears now: every unpaused clip and one-shot, and nothing of a source that has
// gone with its object, its voices included.
TEST_F(AudioTest, TellsWhatIsHeardNow) {
  AudioSource& music = Source(Steady(0.1f, MixRate * 10));
  music.SetLoop(true);
  music.Play();
  AudioSource& effects = Source(nullptr);
  effects.PlayOneShot(Steady(0.2f));
  Step();
  // Clips made by code, as a book's sounds are, are told by their names.
  EXPECT_THAT(Audio::HeardKeys(), testing::ElementsAre("(steady)", "(steady)"));
  music.Pause();
  Step();
  EXPECT_EQ(Audio::HeardKeys().size(), 1u);
  music.Resume();
  effects.Object().Destroy();
  Step();
  EXPECT_EQ(Audio::HeardKeys().size(), 1u);
  // Two seconds would outlast the one-shot, whereas the looping music is still heard.
  RunFor(2);
  EXPECT_EQ(Audio::HeardKeys().size(), 1u);
  music.Object().Destroy();
  Step();
  EXPECT_THAT(Audio::HeardKeys(), testing::IsEmpty());
}

TEST_F(AudioTest, APausedAppIsSilentAtOnceAndGoesOnWhereItWas) {
  AudioSource& source = Source(Steady(0.5f));
  source.Play();
  Step(6);
  Loop().SetPaused(true);
  std::vector<Vec2> pulledByDevice(MixRate);
  // Mixes directly, as a device would before the next frame. Silence is required from the end of
  // the first block on.
  VoiceMixer::Instance().Mix(pulledByDevice);
  EXPECT_EQ(pulledByDevice[Voice::BlockFrames], Vec2(0));
  RunFor(2);
  // Six frames make 0.1 s, and the two paused seconds add nothing to the clock.
  EXPECT_NEAR(Audio::Now(), 0.1, 0.01);

  Loop().SetPaused(false);
  Audio::SetVolume(0.5f);
  EXPECT_THAT(Heard(), IsNear(Vec2(0.25f)));
}

TEST_F(AudioTest, MixerGroupsAddTheirDecibels) {
  // Halving is -6.0206 decibels, so 0.8 is heard as 0.4. The child group Drums and the similarly
  // named Mus are both at -40 and must not count; Master, the parent, does.
  LoadYaml(R"(
    - name: Music
      components:
        - AudioSource:
            output:
              group: Scene/Music
              mixer:
                groups:
                  - {path: Master, parameter: Volume}
                  - {path: Master/Scene/Music/Drums, decibels: -40}
                  - {path: Master/Scene/Music, decibels: -6.0206}
                  - {path: Master/Scene/Mus, decibels: -40})");
  auto& source = Get<AudioSource>("Music");
  AudioMixer& mixer = *source.Output().Mixer();
  EXPECT_EQ(source.Output().Name(), "Music");
  // Music and Drums below it match, while "usic" does not, as a match must begin where a part of
  // the path begins.
  EXPECT_EQ(mixer.FindGroups("Music").size(), 2);
  EXPECT_TRUE(mixer.FindGroups("usic").empty());
  EXPECT_FALSE(mixer.SetParameter("", 0));
  EXPECT_FALSE(mixer.Parameter("volume"));

  source.PlayOneShot(Steady(0.8f));
  EXPECT_THAT(Heard(), IsNear(Vec2(0.4f)));
  mixer.SetParameter("Volume", -20);
  EXPECT_THAT(Heard(), IsNear(Vec2(0.04f)));
  // -20 decibels scale by 0.1. At -80 the factor would be 0.0001, but the result has to be exact
  // silence.
  mixer.SetParameter("Volume", -80);
  EXPECT_EQ(Heard(), Vec2(0));
}

TEST_F(AudioTest, PositionalSoundsFadeWithDistanceFromTheListener) {
  LoadYaml("[{name: Ears, position: [5, 0], components: [AudioListener: {}]}]");
  AudioSource& source = Source(Steady(0.5f));
  source.SetMinDistance(2);
  source.SetMaxDistance(10);
  source.Play();
  using enum AudioRolloff;
  // The ears are at x 5, with distances 2 and 10 as limits. Linear at 6 gives (10 - 6) / (10 - 2)
  // = 0.5, and a blend of 0.25 keeps 0.75 even where the sound would be gone. Logarithmic at 4
  // gives 2 / 4 = 0.5, less on the far side, and beyond the maximum stays at 2 / 10 = 0.2.
  const struct {
    AudioRolloff rolloff;
    float blend;
    Vec3 position;
    Vec2 gain;
  } cases[] = {{Linear, 1, {5, 0, 0}, {1, 1}},
               {Linear, 1, {5, 6, 0}, {0.5f, 0.5f}},
               {Linear, 1, {5, 0, 20}, {0, 0}},
               {Linear, 0.25f, {5, 0, 20}, {0.75f, 0.75f}},
               {Logarithmic, 1, {9, 0, 0}, {0.15f, 0.5f}},
               {Logarithmic, 1, {5, 99, 0}, {0.2f, 0.2f}}};
  for (auto [rolloff, blend, position, gain] : cases) {
    source.SetRolloff(rolloff);
    source.SetSpatialBlend(blend);
    source.Object().SetPosition(position);
    EXPECT_THAT(Heard(), IsNear(0.5f * gain)) << testing::PrintToString(position);
  }
}

TEST_F(AudioTest, LowPassMufflesItsSourceOrEverything) {
  LoadYaml("[{name: Ears, components: [AudioListener: {}]}]");
  AudioSource& source = Source(AudioClip::FromSamples("whistle", Sine(3100, 2)));
  source.Play();
  for (SceneObject* object : {&source.Object(), &Get("Ears")}) {
    Ref<AudioLowPassFilter> filter = object->AddComponent<AudioLowPassFilter>();
    filter->SetCutoff(3100);
    // At the cutoff itself the tone falls to 0.5 / sqrt(2) = 0.354. Ten times above it, the filter
    // leaves a hundredth, 0.005.
    EXPECT_NEAR(Heard().x, 0.354f, 0.01f);
    filter->SetCutoff(310);
    EXPECT_NEAR(Heard().x, 0.005f, 0.001f);
    // Switched off again, so that the listener's filter is measured alone in the second round.
    filter->SetEnabled(false);
    EXPECT_NEAR(Heard().x, 0.5f, 0.01f);
  }
}

TEST_F(AudioTest, AClosedGeneratorIsNotCalledByTheAudioThread) {
  std::atomic<int> lateCalls = 0;
  // Declared after the counter it uses indirectly, so the thread is stopped and joined before the
  // counter goes away.
  std::jthread audioThread([](std::stop_token stop) {
    std::array<Vec2, 64> buffer;
    for (; !stop.stop_requested(); std::this_thread::yield()) VoiceMixer::Instance().Mix(buffer);
  });
  AudioSource& source = Source(nullptr);
  for (int round = 0; round < 50; ++round) {
    auto closed = std::make_shared<bool>(false);
    auto read = [&lateCalls, closed](std::span<float>) { lateCalls += *closed; };
    source.SetClip(AudioClip::FromGenerator("stream", {.frames = 100, .read = read}, true));
    source.SetLoop(true);
    source.Play();
    Step();
    // The flag is set after Close returns, so any read that sees it came too late. Close therefore
    // has to wait for a read in progress and prevent further ones; the many rounds make it meet
    // the mixing thread at different moments.
    source.Clip()->Close();
    *closed = true;
    Step();
  }
  EXPECT_EQ(lateCalls, 0);
}

}  // namespace
