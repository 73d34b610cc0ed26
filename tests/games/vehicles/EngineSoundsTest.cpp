#include "games/vehicles/sounds/EngineSounds.h"

#include "support/EngineTest.h"

namespace {

using namespace Vehicles;

// An engine whose throttle the test sets, and which counts how often it is read.
class TestEngine : public EngineSounds {
 public:
  Throttle throttle;
  bool stopsWithAudio = false;
  int reads = 0;

 private:
  void OnFirstFrame() override { CreateSources(); }
  std::optional<Throttle> ReadThrottle() override {
    ++reads;
    return throttle;
  }
  bool StopsWithAudio() const override { return stopsWithAudio; }

  ENGINE_COMPONENT(TestEngine, EngineSounds);
};

class EngineSoundsTest : public EngineTest {
 protected:
  EngineSoundsTest() {
    UseBuiltContent();
    LoadYaml(R"(
- name: Boat
  components:
    - TestEngine:
        startEngine: sounds/pop
        engineNormal: sounds/whoosh
        engineAcceleration: sounds/swish
        acceleration: sounds/boing
        breaks: sounds/wrong
        specSound: sounds/chime
        wind: sounds/whoosh
        specSoundRepeatRate: 15
)");
    Audio::Started().Add(this, [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
  }
  ~EngineSoundsTest() override { Audio::Started().RemoveAllOf(this); }

  static TestEngine& Engine() { return Get<TestEngine>("Boat"); }
  int Heard(const std::string& name) const {
    return static_cast<int>(std::ranges::count(heard, name));
  }

  std::vector<std::string> heard;
};

// The voyage's load and the departure both switch the sound on.
TEST_F(EngineSoundsTest, SwitchingTheSoundOnAgainReplacesTheRunningEngine) {
  Engine().EnableAudio();
  RunFor(1);
  Engine().EnableAudio();
  RunFor(2.5f);
  ASSERT_TRUE(Engine().EngineStarted());
  const int before = Engine().reads;
  Step(10);
  EXPECT_EQ(Engine().reads - before, 10);
  RunFor(4);  // 6.5 s after the first call, 5.5 s after the second
  EXPECT_EQ(Heard("chime"), 1);
  RunFor(15);
  EXPECT_EQ(Heard("chime"), 2);
  EXPECT_EQ(Heard("pop"), 2);
}

TEST_F(EngineSoundsTest, TheRoarFollowsTheThrottleBothWays) {
  Engine().EnableAudio();
  RunFor(2.1f);
  auto& roar = *Engine().RoarSource();
  EXPECT_TRUE(roar.IsPlaying());
  EXPECT_EQ(roar.Volume(), 0);
  Engine().throttle = {.accelerate = true, .roar = 0.5f};
  Step();
  // k = dt * timeToVolUpAcceleration
  EXPECT_NEAR(roar.Volume(), 0.5f * 2 / 60, 1e-4);
  RunFor(5);
  EXPECT_NEAR(roar.Volume(), 0.5f, 1e-3);
  Engine().throttle = {};
  Step();
  EXPECT_NEAR(roar.Volume(), 0.5f - 0.5f * 2 / 60, 1e-4);
  RunFor(5);
  EXPECT_NEAR(roar.Volume(), 0, 1e-3);

  // Wind rises only while the vehicle is high, by the frame time's share of the gap.
  Engine().throttle = {.windy = true};
  RunFor(8);
  EXPECT_NEAR(Engine().WindSource()->Volume(), 0.8f, 1e-3);
}

// A vehicle that only stands on its row starts no wind; each start of the engine has it back.
TEST_F(EngineSoundsTest, TheWindLoopsFromEachStartOfTheEngine) {
  Step();
  EXPECT_FALSE(Engine().WindSource()->IsPlaying());
  EXPECT_EQ(Heard("whoosh"), 0);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Engine().EnableAudio();
    RunFor(2.1f);
    EXPECT_TRUE(Engine().WindSource()->IsPlaying());
    Engine().DisableAudio();
    EXPECT_FALSE(Engine().WindSource()->IsPlaying());
  }
}

TEST_F(EngineSoundsTest, DriveOffAndBrakesTakeTurnsAfterAPause) {
  // Both count as played when the engine starts: the first needs a moment with neither.
  Engine().throttle = {.accelerate = true};
  Engine().EnableAudio();
  RunFor(2.1f);
  EXPECT_EQ(Heard("boing"), 0);
  Engine().throttle = {};
  Step();
  Engine().throttle = {.accelerate = true};
  Step();
  EXPECT_EQ(Heard("boing"), 1);
  EXPECT_TRUE(Engine().AccelerateSource()->IsPlaying());

  // Too slow to squeal: no brake sound, but the drive-off stops and braking counts as played.
  Engine().throttle = {.breaks = true};
  Step();
  EXPECT_FALSE(Engine().AccelerateSource()->IsPlaying());
  EXPECT_EQ(Heard("wrong"), 0);
  Engine().throttle = {.breaks = true, .squeals = true};
  Step();
  EXPECT_EQ(Heard("wrong"), 0);

  Engine().throttle = {};
  Step();
  Engine().throttle = {.breaks = true, .squeals = true};
  Step();
  EXPECT_EQ(Heard("wrong"), 1);
}

TEST_F(EngineSoundsTest, SwitchingOffSilencesAndStopsWhatTheKindSays) {
  for (bool stops : {false, true}) {
    SCOPED_TRACE(stops);
    Engine().stopsWithAudio = stops;
    Engine().EnableAudio();
    RunFor(2.1f);
    Engine().DisableAudio();
    EXPECT_EQ(Engine().RoarSource()->Volume(), 0);
    EXPECT_FALSE(Engine().IdleSource()->IsEnabled());
    EXPECT_FALSE(Engine().SpecialSoundRepeats());
    EXPECT_EQ(Engine().EngineRuns(), !stops);
    EXPECT_EQ(Engine().BrakeSource()->IsEnabled(), !stops);
    EXPECT_EQ(Engine().EngineStarted(), !stops);
    Engine().StopEngine();
    EXPECT_FALSE(Engine().EngineRuns());
    EXPECT_FALSE(Engine().BrakeSource()->IsEnabled());
  }
}

}  // namespace
