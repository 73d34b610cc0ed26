/*
 * Checks the tweens by what they leave behind: the values they write, the order of their callbacks
 * and whether they still run. A tween is built by chained calls and does its work after Start,
 * either frame by frame or at once through Finish and SetProgress. The fixture has a single Box at
 * (1, 2, 3) and a notebook in which callbacks write words, so an expected order reads as a
 * sentence. Later tests cover picking tweens by target and tag, the easing curves and the pool.
 */
#include "ui/tween/TweenUI.h"

#include "support/EngineTest.h"
#include "ui/tween/Pool.h"

namespace {

using TweenUI::EaseType;

class TweenUITest : public EngineTest {
 protected:
  TweenUITest() { LoadYaml("[{name: Box, position: [1, 2, 3]}]"); }

  // The word is captured by value, since the callback runs long after the argument is gone.
  Callback<> Note(std::string word) {
    return {this, [=, this] { _notes += word + " "; }};
  }
  TweenUI::Handle Noted(TweenUI::Handle tween) {
    return tween->OnStart(Note("start"))
        ->OnReverse(Note("reverse"))
        ->OnRepeat(Note("repeat"))
        ->OnFinal(Note("final"))
        ->OnStop(Note("stop"))
        ->OnComplete(Note("complete"));
  }
  // Empties the notes as it returns them, so each check sees just what came since the last one.
  std::string TakeNotes() { return std::exchange(_notes, ""); }
  SceneObject& Box() { return Get("Box"); }

 private:
  std::string _notes;
};

TEST_F(TweenUITest, WaitsOutItsDelayThenMovesOnlyTheGivenAxes) {
  Noted(TweenUI::Move(Box(), 1, 0.5f)->FromX(10)->ToX(20))->Start();
  RunFor(0.45f);
  // The starting value of 10 must not be applied while the delay of 0.5 seconds still runs.
  EXPECT_EQ(Box().LocalPosition().x, 1);
  EXPECT_EQ(TakeNotes(), "");
  RunFor(0.1f);
  EXPECT_NEAR(Box().LocalPosition().x, 10, 0.1f);
  // Moves the box in the middle of the tween. The tween takes x back on its next step, while the 7
  // in y has to survive because no y was given.
  Box().SetLocalPosition({0, 7, 3});
  RunFor(1.1f);
  EXPECT_THAT(Box().LocalPosition(), IsNear(Vec3(20, 7, 3)));
  EXPECT_EQ(TakeNotes(), "start final stop complete ");
}

TEST_F(TweenUITest, RunsTheRightCallbacksForEachWayOfEnding) {
  using Tween = TweenUI::Base;
  // Notes holds the exact order of callbacks and value the last number passed to OnUpdate.
  // Finishing jumps to 4, but complete is missing for a loop, a ping-pong and a paused tween, and
  // the paused one stays at 2. The case that stops itself in OnStop has put its own handler in
  // place of the note, so no stop is written there.
  const struct {
    const char* name;
    std::function<void(Tween&)> play;
    const char* notes;
    float value;
  } cases[] = {
      {"stop", [](Tween& t) { t.Start()->Stop(), t.Stop(); }, "start final stop ", 2},
      {"finish", [](Tween& t) { t.Start()->Finish(); }, "start final stop complete ", 4},
      {"no length", [](Tween& t) { t.Time(-1)->Start(); }, "start final stop complete ", 4},
      {"finish a loop", [](Tween& t) { t.Loop()->Start()->Finish(); }, "start repeat final stop ",
       4},
      {"finish a ping-pong", [](Tween& t) { t.PingPong()->Start()->Finish(); },
       "start reverse final stop ", 4},
      {"finish paused", [](Tween& t) { t.Start()->Pause(), t.Finish(); }, "start final stop ", 2},
      {"finish delayed", [](Tween& t) { t.Start(0.001f)->Finish(); }, "final stop ", 0},
      {"ping-pong", [&](Tween& t) { t.PingPong()->Start(), RunFor(2.2f); },
       "start reverse final stop complete ", 2},
      {"scrub", [](Tween& t) { t.SetProgress(0.5f); }, "", 3},
      {"stopped by its own end",
       [&](Tween& t) { t.OnStop(this, [&t] { t.Stop(); })->Start()->Stop(); }, "start final ", 2},
      {"stopped by its last step",
       [&](Tween& t) { t.OnUpdate(this, [&t] { t.Stop(); })->Start()->Finish(); },
       "start final stop ", 4},
      {"finished by its own step",
       [&](Tween& t) { t.OnUpdate(this, [&t] { t.Finish(); })->Start(), Step(2); },
       "start final stop complete ", 4},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Zero lies outside the range of 2 to 4, so it shows that no step ran, as when a tween is
    // finished during its delay.
    float value = 0;
    // The temporary handle lives until the whole expression ends, so the tween exists throughout
    // play.
    each.play(
        *Noted(TweenUI::Value(1)->From(2)->To(4)->OnUpdate(this, [&](float v) { value = v; })));
    EXPECT_EQ(TakeNotes(), each.notes);
    EXPECT_FLOAT_EQ(value, each.value);
  }
}

TEST_F(TweenUITest, KeepsItsSpeedWhenRestartedWithinAFrame) {
  auto tween = TweenUI::Value(1)->Start();
  tween->Stop();
  // Started again before a frame could clear it away. Were it listed twice, it would advance twice
  // a frame and reach the end after half a second.
  tween->Start();
  RunFor(0.5f);
  EXPECT_NEAR(tween->percentage, 0.5f, 0.02f);
  tween->Stop();
  Step();
  EXPECT_TRUE(TweenUI::GetTweens().empty());
  // Stopping keeps the progress, so the next 0.25 seconds lead from 0.5 to 0.75.
  tween->Start();
  RunFor(0.25f);
  EXPECT_NEAR(tween->percentage, 0.75f, 0.02f);
}

TEST_F(TweenUITest, DisplacesOnlyTweensOfItsKindThatShareAnAxis) {
  auto onY = TweenUI::Move(Box())->ToY(5)->Start();
  auto onZ = TweenUI::Move(Box())->ToZ(5)->Start();
  auto scale = TweenUI::Scale(Box())->To(2, 2)->Start();
  // Covers x and y, so it ends the earlier move on y but neither the one on z nor the scaling.
  // Snapping rounds halves to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  TweenUI::Move(Box())->Snap()->To(2.5f, 3.5f)->Start();
  EXPECT_TRUE(onY->stop);
  EXPECT_FALSE(onZ->stop || scale->stop);
  RunFor(0.6f);
  EXPECT_THAT(Box().LocalPosition(), IsNear(Vec3(2, 4, 5)));
  EXPECT_THAT(Box().LocalScale(), IsNear(Vec3(2, 2, 1)));
}

TEST_F(TweenUITest, TurnsTheShorterWayUnlessToldOtherwise) {
  // From 350 up to 30 is 40 degrees by way of 360, so halfway is 10. With the fixing switched off
  // it is the plain mean, (350 + 30) / 2 = 190.
  TweenUI::Rotate(Box())->FromZ(350)->ToZ(30)->Start()->SetProgress(0.5f);
  EXPECT_NEAR(Box().Angles().z, 10, 0.01f);
  TweenUI::Rotate(Box())->DisableAngleFixing()->FromZ(350)->ToZ(30)->Start()->SetProgress(0.5f);
  EXPECT_NEAR(Box().Angles().z, 190, 0.01f);
  TweenUI::Rotate(Box())->Around({1, 0, 0}, {0, 0, 1}, 90)->Start()->Finish();
  // Seen from the pivot the box is at (0, 2, 3). A quarter turn about z makes that (-2, 0, 3), and
  // adding the pivot back gives (-1, 0, 3).
  EXPECT_THAT(Box().Position(), IsNear(Vec3(-1, 0, 3)));
}

TEST_F(TweenUITest, SelectsByTargetAndTag) {
  auto keyed = TweenUI::Value(9)->Tags({"a", "b"})->Start(this);
  auto onBox = TweenUI::Move(Box(), 9)->Tags("b")->Start();
  TweenUI::Delay(0.1f, Note("rang"))->Tags("timer")->Start();
  EXPECT_TRUE(TweenUI::IsRunning(Box(), "b"));
  EXPECT_FALSE(TweenUI::IsRunning(Box(), "a") || TweenUI::IsRunning(this));

  // One matching tag in the list is enough, so the timer is paused although no tween carries the
  // other tag.
  TweenUI::Pause({"other", "timer"});
  // None of these three may stop anything: an empty tag list and an empty target match no tween,
  // and a target with a tag needs both to match.
  TweenUI::Stop(TweenUI::TagList());
  TweenUI::Stop(Ref<SceneObject>());
  TweenUI::Stop(Box(), "a");
  RunFor(0.5f);
  EXPECT_FALSE(keyed->stop || onBox->stop);
  EXPECT_EQ(TakeNotes(), "");

  TweenUI::Unpause("timer");
  // Ends the keyed tween, the one holder of tag a. Tag b is still running through the tween on
  // Box.
  TweenUI::Stop(this);
  RunFor(0.2f);
  EXPECT_EQ(TakeNotes(), "rang ");
  EXPECT_FALSE(TweenUI::IsRunning("a"));
  EXPECT_TRUE(TweenUI::IsRunning("b"));
}

TEST_F(TweenUITest, OutlivesItsSceneAFailingNeighbourAndAStoppedClock) {
  TweenUI::Delay(0.1f, this, [] { throw std::runtime_error("broken"); })->RealTime()->Start();
  Noted(TweenUI::Move(Box(), 0.2f, 0.2f)->ToX(1)->RealTime())->Start();
  auto scaled = TweenUI::Value(0.2f)->Start();
  // The box goes away with its scene while its tween is still waiting out the delay, and the
  // callbacks must come all the same.
  LoadYaml("[]", "Next");
  Time::SetScale(0);
  // Thirty frames have to cover the 0.2 seconds of delay and 0.2 of movement in real time. The
  // third tween follows the scaled clock, which stands still, so it must not end.
  Step(30);
  EXPECT_EQ(TakeNotes(), "start final stop complete ");
  EXPECT_FALSE(scaled->stop);
  EXPECT_EQ(TakeCaughtErrors().size(), 1);
}

TEST(EaseTypeTest, NamesTheRightCurves) {
  // The values come from the formulas, such as 1 - 0.5^5 = 0.96875 for easeOutQuint. The
  // exponential curves miss their ends slightly, with 1/1024 at 0. The two numbers cast to the
  // type give 0.125 at 0.25, as 2t² does.
  const struct {
    EaseType type;
    float t, value;
  } cases[] = {
      {EaseType::clerp, 0.3f, 0.3f},
      {EaseType::spring, 0.5f, 1.051016f},
      {EaseType::easeOutQuint, 0.5f, 0.96875f},
      {EaseType::easeInExpo, 0, 1 / 1024.f},
      {EaseType::easeInOutExpo, 1, 1 - 1 / 2048.f},
      {EaseType::easeInBounce, 0.5f, 0.234375f},
      {EaseType::easeInBack, 0.5f, -0.0876975f},
      {EaseType::easeInOutElastic, 0.575f, 1.176777f},
      {EaseType(33), 0.25f, 0.125f},
      {EaseType(-1), 0.25f, 0.125f},
  };
  for (auto [type, t, value] : cases) {
    EXPECT_NEAR(TweenUI::GetEaseFunction(type)(t), value, 1e-4f) << EnumName(type);
  }
}

TEST(TweenPoolTest, KeepsAFewOfEachKind) {
  TweenUI::Pool<> pool(1);
  TweenUI::Handle value = TweenUI::Value();
  EXPECT_TRUE(pool.Put(value));
  EXPECT_FALSE(pool.Put(TweenUI::Value()));
  // The factories return null, so a null result means that the pool had nothing of that kind.
  // Taking the value out also frees its place, as the last call shows.
  EXPECT_EQ(pool.Get<TweenUI::TweenMove>([] { return nullptr; }), nullptr);
  EXPECT_EQ(pool.Get<TweenUI::TweenValue>([] { return nullptr; }), value);
  EXPECT_EQ(pool.Get<TweenUI::TweenValue>([] { return nullptr; }), nullptr);
}

}  // namespace
