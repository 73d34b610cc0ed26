#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

namespace {

using PendingWorkTest = EngineTest;

// Keeps a task, a tween, a repeating call, a listener and a looping sound going, and can destroy
// its object from inside any of them.
class Busy : public Component {
 public:
  static inline std::vector<std::string> heard;
  static inline Event<> outside;

  // Where it destroys its object, if anywhere: "task", "tween", "call" or "event".
  std::string blowIn;

 private:
  void OnFirstFrame() override {
    StartRoutine(Wait());
    Tweens::Move(Object(), {5, 0, 0}, 0.5f).OnComplete(this, [this] { Hear("tween"); });
    CallEvery(0.25f, 0.25f, [this] { Hear("call"); });
    outside.Add(this, [this] { Hear("event"); });
    auto sound = Object().AddComponent<AudioSource>();
    sound->SetClip(AudioClip::FromSamples("hum", {48000, 1, std::vector(4800, 0.5f)}));
    sound->SetLoop(true);
    sound->Play();
  }

  Task<> Wait() {
    co_await Seconds(0.5f);
    Hear("task");
    co_await NextFrame();
    Hear("task again");
  }

  void Hear(std::string what) {
    heard.push_back(Object().Name() + " " + what);
    if (what == blowIn) Object().DestroyNow();
  }

  ENGINE_COMPONENT(Busy, Component, Fields(blowIn));
};

TEST_F(PendingWorkTest, DestroyedFromItsOwnCallbacksOrUnloadedWithWorkPendingNothingRunsOn) {
  for (const char* blowIn : {"", "task", "tween", "call", "event"}) {
    SCOPED_TRACE(blowIn);
    LoadYaml(
        fmt::format("[{{name: Doomed, components: [{{Busy: {{blowIn: '{}'}}}}]}}, "
                    "{{name: Bystander, components: [Busy]}}]",
                    blowIn));
    {
      AudioCapture playing;
      Busy::outside();
      RunFor(0.5f);
      Busy::outside();
      EXPECT_THAT(playing.frames, Contains(Not(Vec2())));
    }
    auto heard = std::exchange(Busy::heard, {});
    EXPECT_THAT(heard, Contains("Bystander task"));
    if (*blowIn) {
      EXPECT_FALSE(FindObject("Doomed"));
      EXPECT_THAT(heard, Contains(fmt::format("Doomed {}", blowIn)).Times(1));
      EXPECT_THAT(heard, Not(Contains("Doomed task again")));
    }

    // The sounds of the scene stop with it, and none of its work goes on.
    Scenes::Unload(Scenes::Active());
    Step();
    AudioCapture capture;
    Busy::outside();
    RunFor(1);
    EXPECT_THAT(Busy::heard, IsEmpty());
    EXPECT_THAT(capture.frames, Not(IsEmpty()));
    EXPECT_THAT(capture.frames, Each(Vec2()));
  }
}

}  // namespace
